#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"

namespace zorvan {

// Linux names are bytes, normally UTF-8; bytes that are not UTF-8 show as '?'.
std::string shown_path(const std::filesystem::path& path) {
    return cp1251(std::string_view(path.native()));
}

}  // namespace zorvan
