#pragma once
// Texts for and from the Win32 "W" calls, whose wchar_t holds UTF-16: the one
// conversion between them and the programs' code page 1251 texts, and between
// them and UTF-8 (console lines, utf8_path).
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

// UTF-8 to UTF-16 and back, through the system's own conversion: a malformed
// sequence or an unpaired surrogate becomes U+FFFD.
std::wstring wide_text_of_utf8(std::string_view utf8);
std::string utf8_text(std::wstring_view text);

}  // namespace zorvan
