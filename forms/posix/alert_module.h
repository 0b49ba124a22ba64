#pragma once
// The message box module: FLTK's message box in a shared module of its own,
// installed beside the program, so that a program that rarely shows a box
// loads the toolkit only when it does.
#include <cstddef>

namespace forms::posix {

// The module's file name, in the program's own folder.
inline constexpr char kAlertModuleName[] = "zorvan-alert.so";
inline constexpr char kAlertEntryName[] = "zorvan_show_alert";

}  // namespace forms::posix

// Shows a modal box (texts in code page 1251) and returns when it is closed;
// false, showing nothing, when no display opens.
extern "C" bool zorvan_show_alert(const char* text, std::size_t text_size, bool critical,
                                  const char* title, std::size_t title_size);
