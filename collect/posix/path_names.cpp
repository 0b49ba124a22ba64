#include "path_names.h"

#include <unistd.h>

#include <string>

namespace zorvan::collect {

Path absolute_path(const Path& path) {
    if (path.native().starts_with('/')) return path;
    std::string folder(256, '\0');
    while (!::getcwd(folder.data(), folder.size())) folder.resize(folder.size() * 2);
    folder.resize(folder.find('\0'));
    return Path(folder).joined(path.native());
}

bool same_path_name(const NativePathString& a, const NativePathString& b) {
    return a == b;
}

}  // namespace zorvan::collect
