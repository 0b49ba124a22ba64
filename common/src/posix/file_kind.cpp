#include "zorvan/file_kind.h"

#include <sys/stat.h>

#include "posix/descriptors.h"

namespace zorvan {

FileKind file_kind(const Path& path) {
    const auto name = system_path(path);
    struct stat info {};
    if (!name || ::stat(name->c_str(), &info) != 0) return FileKind::Unknown;
    return S_ISREG(info.st_mode) ? FileKind::PlainFile : FileKind::NoPlainFile;
}

}  // namespace zorvan
