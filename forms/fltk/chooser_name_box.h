#pragma once
// The file chooser's name box as the operator types into it: what is typed
// stays as typed. FLTK's own handling completes each keystroke from the file
// list and rewrites the box whenever it changes folders, so a whole path typed
// at an ordinary pace came out mangled.
#include <string>

#include "fl_headers.h"

namespace forms::fltk {

// Takes over the name box of an open chooser, for as long as it lives: a
// typed folder path (up to a '/') is shown in the list, Enter opens a typed
// file (or the typed folder), and the open button is usable while the box
// names an existing file.
class TypedNames {
  public:
    TypedNames(Fl_File_Chooser& chooser, Fl_Window& dialog);
    TypedNames(const TypedNames&) = delete;
    TypedNames& operator=(const TypedNames&) = delete;

    // After the chooser is shown: its text selected, so typing replaces it.
    void select_text();
    // The chosen file's whole path (a name typed alone is in the folder
    // shown); empty when none was chosen.
    std::string chosen() const;

  private:
    static void changed(Fl_Widget*, void* self);
    std::string whole_path(const std::string& typed) const;
    std::string shown_folder() const;
    void follow_typed_folder(const std::string& path);
    void open_typed(const std::string& path);

    Fl_File_Chooser& chooser_;
    Fl_File_Input* name_;
    Fl_Return_Button* open_;
};

}  // namespace forms::fltk
