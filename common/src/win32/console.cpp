#include <windows.h>

#include <string>

#include "console_stream.h"
#include "zorvan/wide_text.h"

namespace zorvan {

void write_console_line(ConsoleStream stream, std::string_view utf8) {
    const HANDLE handle =
        GetStdHandle(stream == ConsoleStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring line = wide_text_of_utf8(utf8) + L"\r\n";
        WriteConsoleW(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    const std::string line = std::string(utf8) + "\r\n";
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace zorvan
