#include "window_text.h"

namespace forms::win32 {

NarrowText to_cp1251(std::wstring_view wide) {
    if (auto whole = zorvan::exact_narrow_text(wide)) return {*whole, false};
    // Only what code page 1251 cannot hold becomes '?'.
    return {zorvan::narrow_text(wide), true};
}

NarrowText window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return to_cp1251(text);
}

void set_window_text(HWND window, std::string_view cp1251_text) {
    SetWindowTextW(window, wide_text(cp1251_text).c_str());
}

int key_code(wchar_t typed) {
    // One UTF-16 unit is one byte of code page 1251, or '?'.
    return static_cast<unsigned char>(zorvan::narrow_text(std::wstring_view(&typed, 1))[0]);
}

}  // namespace forms::win32
