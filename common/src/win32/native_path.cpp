#include "zorvan/native_path.h"

#include "zorvan/wide_text.h"

namespace zorvan {

// The path's own UTF-16, so the library never converts it through a locale.
std::filesystem::path native_path(std::string_view cp1251_path) {
    return wide_text(cp1251_path);
}

std::string shown_path(const std::filesystem::path& path) {
    return narrow_text(path.native());
}

}  // namespace zorvan
