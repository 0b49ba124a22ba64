#include "chooser_name_box.h"

#include <unistd.h>

#include "widget_search.h"

namespace forms::fltk {

namespace {

// The folder part of a path: up to its last '/', without that '/' unless it
// is the root. Empty when the path has no '/'.
std::string folder_part(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool names_a_file(const std::string& path) {
    return !path.empty() && !fl_filename_isdir(path.c_str()) && access(path.c_str(), F_OK) == 0;
}

bool is_enter() {
    return Fl::event() == FL_KEYBOARD &&
           (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
}

}  // namespace

TypedNames::TypedNames(Fl_File_Chooser& chooser, Fl_Window& dialog)
    : chooser_(chooser),
      name_(find_in<Fl_File_Input>(dialog)),
      open_(find_in<Fl_Return_Button>(dialog)) {
    if (name_ == nullptr) return;
    name_->callback(changed, this);
    name_->when(FL_WHEN_CHANGED | FL_WHEN_ENTER_KEY_ALWAYS);
}

void TypedNames::select_text() {
    if (name_) name_->position(name_->size(), 0);
}

std::string TypedNames::chosen() const {
    const char* value = chooser_.count() > 0 ? chooser_.value() : nullptr;
    return value ? whole_path(value) : std::string();
}

std::string TypedNames::shown_folder() const {
    const char* folder = chooser_.directory();
    return folder ? folder : "";
}

std::string TypedNames::whole_path(const std::string& typed) const {
    if (typed.empty() || typed.front() == '/') return typed;
    const std::string folder = shown_folder();
    return folder.ends_with('/') ? folder + typed : folder + '/' + typed;
}

void TypedNames::changed(Fl_Widget*, void* self) {
    auto& names = *static_cast<TypedNames*>(self);
    const std::string path = names.whole_path(names.name_->value());
    if (is_enter()) return names.open_typed(path);
    names.follow_typed_folder(path);
    if (names.open_ == nullptr) return;
    if (names_a_file(path)) {
        names.open_->activate();
    } else {
        names.open_->deactivate();
    }
}

// Shows the folder the typed path leads into. The chooser then writes the
// folder's path into the box; the box gets the typed path back, a relative
// one as the whole path it now stands for.
void TypedNames::follow_typed_folder(const std::string& path) {
    const std::string folder = folder_part(path);
    if (folder.empty() || folder == shown_folder() || !fl_filename_isdir(folder.c_str())) return;
    const int position = name_->position(), mark = name_->mark();
    const bool relative = name_->value()[0] != '/';
    chooser_.directory(folder.c_str());
    name_->value(path.c_str());
    if (relative) {
        name_->position(name_->size());
    } else {
        name_->position(position, mark);
    }
}

void TypedNames::open_typed(const std::string& path) {
    if (names_a_file(path)) {
        name_->value(path.c_str());
        chooser_.hide();
    } else if (fl_filename_isdir(path.c_str())) {
        chooser_.directory(path.c_str());
    } else {
        fl_alert("%s", Fl_File_Chooser::existing_file_label);
    }
}

}  // namespace forms::fltk
