#include "zorvan/native_path.h"

#include "zorvan/cp1251.h"

namespace zorvan {

// Linux names are bytes, UTF-8 by convention.
std::filesystem::path native_path(std::string_view cp1251_path) {
    return cp1251_to_utf8(cp1251_path);
}

// Bytes that are not UTF-8 show as '?'.
std::string shown_path(const std::filesystem::path& path) {
    return cp1251(std::string_view(path.native()));
}

}  // namespace zorvan
