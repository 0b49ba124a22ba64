#include "zorvan/console.h"

#include "console_stream.h"

namespace zorvan {

void print_line(std::string_view utf8) {
    write_console_line(ConsoleStream::Output, utf8);
}

void print_error_line(std::string_view utf8) {
    write_console_line(ConsoleStream::Error, utf8);
}

}  // namespace zorvan
