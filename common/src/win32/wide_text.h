#pragma once
// Texts for and from the Win32 "W" calls, whose wchar_t holds UTF-16.
#include <string>
#include <string_view>

#include "zorvan/cp1251.h"

namespace zorvan {

inline std::wstring wide_text(std::string_view text) {
    const std::u16string utf16 = cp1251_to_utf16(text);
    return {utf16.begin(), utf16.end()};
}

inline std::string narrow_text(std::wstring_view text) {
    const std::u16string utf16(text.begin(), text.end());
    return cp1251(std::u16string_view(utf16));
}

}  // namespace zorvan
