#include "path_names.h"

namespace zorvan::collect {

bool same_path_name(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() == b.native();
}

}  // namespace zorvan::collect
