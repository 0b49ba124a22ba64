#include "zorvan/native_path.h"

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
    return utf8_text(path.native());
}

}  // namespace zorvan
