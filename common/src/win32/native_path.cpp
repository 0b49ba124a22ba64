#include "zorvan/native_path.h"

#include <windows.h>

#include "zorvan/wide_text.h"

namespace zorvan {

// The path's own UTF-16, so no library converts it through a locale.
Path native_path(std::string_view cp1251_path) {
    return Path(wide_text(cp1251_path));
}

std::string shown_path(const Path& path) {
    return narrow_text(path.native());
}

// An unpaired surrogate (a name no other program could type) shows as U+FFFD.
std::string utf8_path(const Path& path) {
    const std::wstring& wide = path.native();
    if (wide.empty()) return {};
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

}  // namespace zorvan
