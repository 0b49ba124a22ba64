#include <unistd.h>

#include <string>

#include "path_names.h"

namespace zorvan::collect {

std::filesystem::path absolute_path(const std::filesystem::path& path) {
    if (path.native().starts_with('/')) return path;
    std::string folder(256, '\0');
    while (!::getcwd(folder.data(), folder.size())) folder.resize(folder.size() * 2);
    folder.resize(folder.find('\0'));
    return std::filesystem::path(folder) / path;
}

bool same_path_name(const std::filesystem::path& a, const std::filesystem::path& b) {
    return a.native() == b.native();
}

}  // namespace zorvan::collect
