#include "wide_text.h"

#include "zorvan/cp1251.h"

namespace forms::win32 {

namespace {

std::u16string utf16(std::wstring_view wide) {
    return std::u16string(wide.begin(), wide.end());
}

}  // namespace

std::wstring to_wide(std::string_view cp1251_text) {
    std::u16string utf16 = zorvan::cp1251_to_utf16(cp1251_text);
    return std::wstring(utf16.begin(), utf16.end());
}

NarrowText to_cp1251(std::wstring_view wide) {
    const std::u16string text = utf16(wide);
    if (auto whole = zorvan::utf16_to_cp1251(text)) return {*whole, false};
    // Only what code page 1251 cannot hold becomes '?'.
    return {zorvan::cp1251(std::u16string_view(text)), true};
}

NarrowText window_text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return to_cp1251(text);
}

void set_window_text(HWND window, std::string_view cp1251_text) {
    SetWindowTextW(window, to_wide(cp1251_text).c_str());
}

int key_code(wchar_t typed) {
    // One UTF-16 unit is one byte of code page 1251, or '?'.
    return static_cast<unsigned char>(zorvan::cp1251(utf16(std::wstring_view(&typed, 1)))[0]);
}

}  // namespace forms::win32
