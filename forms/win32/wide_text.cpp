#include "wide_text.h"

#include <optional>

#include "zorvan/cp1251.h"

namespace forms::win32 {

namespace {

std::optional<std::string> storable(std::wstring_view wide) {
    return zorvan::utf16_to_cp1251(std::u16string(wide.begin(), wide.end()));
}

bool is_high_surrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Character by character, so that only what code page 1251 cannot hold becomes '?'.
NarrowText replace_unstorable(std::wstring_view wide) {
    NarrowText narrow{{}, true};
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (is_high_surrogate(wide[i]) && i + 1 < wide.size() && is_low_surrogate(wide[i + 1])) {
            ++i;
            narrow.text += '?';
            continue;
        }
        auto one = storable(wide.substr(i, 1));
        narrow.text += one ? *one : std::string("?");
    }
    return narrow;
}

}  // namespace

std::wstring to_wide(std::string_view cp1251_text) {
    std::u16string utf16 = zorvan::cp1251_to_utf16(cp1251_text);
    return std::wstring(utf16.begin(), utf16.end());
}

NarrowText to_cp1251(std::wstring_view wide) {
    if (auto whole = storable(wide)) return {*whole, false};
    return replace_unstorable(wide);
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
    if (typed < 0x80) return typed;
    auto one = storable(std::wstring_view(&typed, 1));
    return one && one->size() == 1 ? static_cast<unsigned char>((*one)[0]) : '?';
}

}  // namespace forms::win32
