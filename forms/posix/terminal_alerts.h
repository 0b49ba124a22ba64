#pragma once
// The message box and the beep where no display is: standard error and the
// controlling terminal's bell.
#include <string_view>

namespace forms::posix {

// "Title: text" on standard error, CR LF pairs as line breaks, in UTF-8.
void print_alert(std::string_view text, std::string_view title);

// BEL to the controlling terminal, if there is one.
void ring_terminal_bell();

// DISPLAY names a display (whether it opens is another question).
bool display_named();

}  // namespace forms::posix
