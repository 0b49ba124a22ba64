#pragma once
// Splitting the Windows command line: the program's name, then the arguments.
#include <string_view>

namespace zorvan {

// What follows the program's name and the blanks and tabs after it.
std::wstring_view argument_tail(std::wstring_view command_line);

}  // namespace zorvan
