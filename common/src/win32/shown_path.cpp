#include "zorvan/native_path.h"
#include "zorvan/wide_text.h"

namespace zorvan {

std::string shown_path(const std::filesystem::path& path) {
    return narrow_text(path.native());
}

}  // namespace zorvan
