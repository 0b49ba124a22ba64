#include "zorvan/console.h"

#include <windows.h>

#include <string>

namespace zorvan {

namespace {

std::wstring utf16_of(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

void write_line(DWORD stream, std::string_view utf8) {
    const HANDLE handle = GetStdHandle(stream);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        const std::wstring line = utf16_of(utf8) + L"\r\n";
        WriteConsoleW(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        return;
    }
    const std::string line = std::string(utf8) + "\r\n";
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

void print_line(std::string_view utf8) {
    write_line(STD_OUTPUT_HANDLE, utf8);
}

void print_error_line(std::string_view utf8) {
    write_line(STD_ERROR_HANDLE, utf8);
}

}  // namespace zorvan
