#pragma once
// Lines for the console, given as UTF-8: written as UTF-8 on Linux; on Windows
// as UTF-16 through the console's own call when the stream is a console, and
// as UTF-8 bytes when it is redirected to a file or a pipe.
#include <string>
#include <string_view>

namespace zorvan {

void print_line(std::string_view utf8);        // standard output
void print_error_line(std::string_view utf8);  // standard error

// Why a console program ends without doing its work, as "<program>: <message>"
// on standard error; answers 1, the exit status of a run that failed.
inline int refuse(std::string_view program, std::string_view utf8_message) {
    print_error_line(std::string(program) + ": " + std::string(utf8_message));
    return 1;
}

}  // namespace zorvan
