#pragma once
// The program as the desktop knows it: its name is the class (WM_CLASS) of
// every window it shows, by which a panel or dock matches the window to its
// launcher (the .desktop file's StartupWMClass), and its icon is the icon of
// every window (_NET_WM_ICON) in place of the window manager's generic one.
#include <span>

namespace forms::fltk {

struct ProgramIdentity {
    const char* name;
    std::span<const unsigned char> icon_file;  // the program's .ico
};

// Kept for the windows to come; the build makes the call into each windowed
// program (cmake/program_identity.cpp.in). Returns true, for a static
// initializer. A program without one keeps FLTK's class "FLTK" and no icon.
bool register_program_identity(const ProgramIdentity& identity);

// Gives every window FLTK makes from now on the registered class and icon.
// Needs the display.
void apply_program_identity();

}  // namespace forms::fltk
