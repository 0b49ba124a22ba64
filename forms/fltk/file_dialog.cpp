// The Open-file dialog: FLTK's file chooser in Russian, opened in the initial
// folder with no file named, showing the one filter as the operator reads it.
#include <algorithm>

#include "chooser_name_box.h"
#include "dialog_owner.h"
#include "display.h"
#include "file_chooser_texts.h"
#include "file_filter.h"
#include "fl_headers.h"
#include "fltk_text.h"
#include "linux_services.h"
#include "program_files.h"
#include "widget_search.h"
#include "window.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {

namespace {

// The one filter, matched in each folder the chooser shows together with the
// program files there.
struct OneFilter {
    const FileFilter& filter;
    Fl_File_Chooser& chooser;
    Fl_File_Browser* files = nullptr;
    std::string folder;   // the folder `files` was last filtered for
    std::string pattern;  // its pattern, which `files` holds no copy of
};

// Filters the folder shown and lists it again; the name box keeps what was
// typed, or shows the folder's path.
enum class NameBox { Kept, ShowsFolder };
void filter_folder(OneFilter& one, NameBox name_box) {
    const char* folder = one.chooser.directory();
    one.folder = folder ? folder : "";
    one.pattern = matching_pattern(one.filter, program_files(one.folder));
    one.files->filter(one.pattern.c_str());
    if (name_box == NameBox::Kept) {
        one.chooser.rescan_keep_filename();
    } else {
        one.chooser.rescan();
    }
}

void apply_filter(Fl_Widget*, void* one) {
    filter_folder(*static_cast<OneFilter*>(one), NameBox::Kept);
}

// Run before every redraw: a folder the chooser moved into (a double click,
// a typed path) is filtered before it is shown.
void follow_folder(void* data) {
    auto& one = *static_cast<OneFilter*>(data);
    const char* folder = one.chooser.directory();
    if (folder && one.folder != folder) filter_folder(one, NameBox::Kept);
}

// The chooser leaves room for its English label left of the filter list; the
// list moves right as far as its label needs.
void make_room_for_label(Fl_Choice& choice) {
    constexpr int kEdge = 10, kGap = 4;
    fl_font(choice.labelfont(), choice.labelsize());
    const int left = kEdge + static_cast<int>(fl_width(choice.label())) + kGap;
    if (left <= choice.x()) return;
    const int right = choice.x() + choice.w();
    choice.resize(left, choice.y(), std::max(right - left, choice.h()), choice.h());
}

// Replaces the chooser's own filter entries ("All Files", "Custom Filter")
// by the one filter, whose shown text is not FLTK's pattern notation.
void show_one_filter(Fl_Window& dialog, OneFilter& one) {
    auto* choice = find_in<Fl_Choice>(dialog);
    one.files = find_in<Fl_File_Browser>(dialog);
    if (choice == nullptr || one.files == nullptr) return;
    make_room_for_label(*choice);
    choice->clear();
    choice->add("x");
    choice->replace(0, shown_filter(one.filter).c_str());  // as it is: no menu path or shortcut
    choice->value(0);
    choice->callback(apply_filter, &one);
    filter_folder(one, NameBox::ShowsFolder);
    Fl::add_check(follow_folder, &one);
}

}  // namespace

FileChoice LinuxFileDialog::choose(const FileFilter& filter, const zorvan::Path& initial_folder) {
    if (!display_ready()) return {};
    use_russian_chooser_texts();
    const std::string& folder = initial_folder.native();  // FLTK takes the system's bytes
    Fl_File_Chooser chooser(folder.empty() ? "." : folder.c_str(), "*", Fl_File_Chooser::SINGLE,
                            "Открыть");
    chooser.ok_label(kOpenButtonText);
    Fl_Window& dialog = *chooser.newButton->window();
    OneFilter one{filter, chooser, nullptr, {}, {}};
    show_one_filter(dialog, one);
    TypedNames names(chooser, dialog);
    const DialogPlace place = dialog_place(dialog.w(), dialog.h());
    dialog.position(place.x, place.y);
    chooser.show();
    names.select_text();
    while (chooser.shown()) Fl::wait();
    Fl::remove_check(follow_folder, &one);
    if (FormWindow* owner = dialog_owner()) owner->restore_focus();
    const std::string chosen = names.chosen();
    if (chosen.empty() || fl_filename_isdir(chosen.c_str())) return {};
    auto storable = zorvan::utf8_to_cp1251(chosen);
    if (!storable) return FileChoice::unstorable_path();
    return FileChoice(std::move(*storable));
}

}  // namespace forms::fltk
