#include "zorvan/command_line.h"

#include <windows.h>

#include "win32/command_tail.h"
#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

bool is_blank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The program's name as Windows splits it: up to the closing quote when it is
// quoted, otherwise up to the first blank or tab.
std::size_t end_of_program_name(std::wstring_view line) {
    if (!line.empty() && line.front() == L'"') {
        const std::size_t quote = line.find(L'"', 1);
        return quote == std::wstring_view::npos ? line.size() : quote + 1;
    }
    std::size_t pos = 0;
    while (pos < line.size() && !is_blank(line[pos])) ++pos;
    return pos;
}

}  // namespace

std::wstring_view argument_tail(std::wstring_view command_line) {
    std::size_t pos = end_of_program_name(command_line);
    while (pos < command_line.size() && is_blank(command_line[pos])) ++pos;
    return command_line.substr(pos);
}

// argc and argv are Windows' own split of the line; the tail keeps the
// arguments exactly as they were typed, quotes and blanks included.
std::string argument_text(int, char**) {
    return narrow_text(argument_tail(GetCommandLineW()));
}

}  // namespace zorvan
