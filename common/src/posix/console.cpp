#include <cstdio>

#include "console_stream.h"

namespace zorvan {

void write_console_line(ConsoleStream stream, std::string_view utf8) {
    std::FILE* const file = stream == ConsoleStream::Output ? stdout : stderr;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fputc('\n', file);
    std::fflush(file);
}

}  // namespace zorvan
