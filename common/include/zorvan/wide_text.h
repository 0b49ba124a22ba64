#pragma once
// The programs' code page 1251 texts for and from the Win32 "W" calls, whose
// wchar_t holds UTF-16: cp1251.h's conversion, in wchar_t strings.
#include <optional>
#include <string>
#include <string_view>

#include "zorvan/cp1251.h"

namespace zorvan {

inline std::wstring wide_text(std::string_view cp1251_text) {
    const std::u16string utf16 = cp1251_to_utf16(cp1251_text);
    return {utf16.begin(), utf16.end()};
}

// Every character code page 1251 cannot hold becomes '?'.
inline std::string narrow_text(std::wstring_view text) {
    const std::u16string utf16(text.begin(), text.end());
    return cp1251(std::u16string_view(utf16));
}

// Empty when some character has no place in code page 1251.
inline std::optional<std::string> exact_narrow_text(std::wstring_view text) {
    const std::u16string utf16(text.begin(), text.end());
    return utf16_to_cp1251(utf16);
}

}  // namespace zorvan
