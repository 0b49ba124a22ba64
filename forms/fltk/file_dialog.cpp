// The Open-file dialog: FLTK's file chooser, opened in the initial folder with
// no name filled in, showing the one filter as the operator reads it.
#include "dialog_owner.h"
#include "display.h"
#include "file_filter.h"
#include "fl_headers.h"
#include "fltk_text.h"
#include "linux_services.h"
#include "window.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {

namespace {

// The chooser keeps its filter list and file list to itself; they are the
// one choice and the one file browser of its window.
template <class Widget>
Widget* find_in(Fl_Group& group) {
    for (int i = 0; i < group.children(); ++i) {
        Fl_Widget* child = group.child(i);
        if (auto* found = dynamic_cast<Widget*>(child)) return found;
        if (Fl_Group* inner = child->as_group()) {
            if (Widget* found = find_in<Widget>(*inner)) return found;
        }
    }
    return nullptr;
}

struct OneFilter {
    Fl_File_Chooser* chooser;
    Fl_File_Browser* files;
    std::string pattern;
};

void apply_filter(Fl_Widget*, void* data) {
    auto& filter = *static_cast<OneFilter*>(data);
    filter.files->filter(filter.pattern.c_str());
    filter.chooser->rescan();
}

// Replaces the chooser's own filter entries ("All Files", "Custom Filter")
// by the one filter, whose shown text is not FLTK's pattern notation.
void show_one_filter(Fl_Window& dialog, OneFilter& filter, const std::string& shown) {
    auto* choice = find_in<Fl_Choice>(dialog);
    filter.files = find_in<Fl_File_Browser>(dialog);
    if (choice == nullptr || filter.files == nullptr) return;
    choice->clear();
    choice->add("x");
    choice->replace(0, shown.c_str());  // taken as it is: no menu path or shortcut
    choice->value(0);
    choice->callback(apply_filter, &filter);
    apply_filter(choice, &filter);
}

}  // namespace

FileChoice LinuxFileDialog::choose(const FileFilter& filter, const zorvan::Path& initial_folder) {
    if (!display_ready()) return {};
    const std::string& folder = initial_folder.native();  // FLTK takes the system's bytes
    Fl_File_Chooser chooser(folder.empty() ? "." : folder.c_str(), "*", Fl_File_Chooser::SINGLE,
                            "Открыть");
    Fl_Window& dialog = *chooser.newButton->window();
    OneFilter one{&chooser, nullptr, matching_pattern(filter)};
    show_one_filter(dialog, one, shown_filter(filter));
    const DialogPlace place = dialog_place(dialog.w(), dialog.h());
    dialog.position(place.x, place.y);
    chooser.show();
    while (chooser.shown()) Fl::wait();
    if (FormWindow* owner = dialog_owner()) owner->restore_focus();
    const char* chosen = chooser.count() > 0 ? chooser.value() : nullptr;
    if (chosen == nullptr || fl_filename_isdir(chosen)) return {};
    auto storable = zorvan::utf8_to_cp1251(chosen);
    if (!storable) return FileChoice::unstorable_path();
    return FileChoice(std::move(*storable));
}

}  // namespace forms::fltk
