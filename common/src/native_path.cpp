#include "zorvan/native_path.h"

#include "zorvan/cp1251.h"

namespace zorvan {

// UTF-16 converts to the system's own file name encoding on both platforms.
std::filesystem::path native_path(std::string_view cp1251_path) {
    return std::filesystem::path(cp1251_to_utf16(cp1251_path));
}

}  // namespace zorvan
