#include "display.h"
#include "file_filter.h"
#include "fl_headers.h"
#include "fltk_text.h"
#include "linux_services.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {

FileChoice LinuxFileDialog::choose(const FileFilter& filter, std::string_view initial_folder) {
    if (!display_ready()) return {};
    Fl_Native_File_Chooser chooser(Fl_Native_File_Chooser::BROWSE_FILE);
    std::string filters = fltk_filter(filter);
    std::string folder = value_text(initial_folder);
    if (!filters.empty()) chooser.filter(filters.c_str());
    if (!folder.empty()) chooser.directory(folder.c_str());
    if (chooser.show() != 0 || chooser.filename() == nullptr) return {};
    auto chosen = zorvan::utf8_to_cp1251(chooser.filename());
    if (!chosen) return FileChoice::unstorable_path();
    return FileChoice(std::move(*chosen));
}

}  // namespace forms::fltk
