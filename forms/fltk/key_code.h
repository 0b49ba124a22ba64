#pragma once
// The key code a KeyPress reaction receives for the key FLTK is handling now.
#include <optional>

namespace forms::fltk {

// Enter 13, Backspace 8, Escape 27, Ctrl+letter 1 to 26, and a typed character
// as its code page 1251 byte; none for keys that type nothing (arrows, F keys).
std::optional<int> key_press_code();

}  // namespace forms::fltk
