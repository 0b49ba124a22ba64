#include "zorvan/native_path.h"

#include "zorvan/cp1251.h"

namespace zorvan {

// Linux names are bytes, UTF-8 by convention.
Path native_path(std::string_view cp1251_path) {
    return Path(cp1251_to_utf8(cp1251_path));
}

// Bytes that are not UTF-8 show as '?'.
std::string shown_path(const Path& path) {
    return cp1251(std::string_view(path.native()));
}

std::string utf8_path(const Path& path) {
    return path.native();
}

}  // namespace zorvan
