#pragma once
// One line to a standard stream, the system's part of zorvan/console.h.
#include <string_view>

namespace zorvan {

enum class ConsoleStream { Output, Error };

// The line and its line end, written at once (nothing stays buffered).
void write_console_line(ConsoleStream stream, std::string_view utf8);

}  // namespace zorvan
