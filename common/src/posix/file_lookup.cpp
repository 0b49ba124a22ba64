#include "zorvan/file_lookup.h"

#include <sys/stat.h>

#include <cerrno>

#include "zorvan/cp1251.h"

namespace zorvan {
namespace {

Lookup answer(Lookup::Answer kind, std::string name = {}) {
    return {kind, std::move(name)};
}

// The last part of the path: the name as the caller spelled it, which on this
// letter-case-keeping file system is the spelling the file system holds.
std::string_view bare_name(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

Lookup file_lookup(const std::filesystem::path& file) {
    const std::string& path = file.native();
    if (path.empty()) return answer(Lookup::Answer::Empty);
    if (path.find('\0') != std::string::npos) return answer(Lookup::Answer::Failed);
    // stat follows symbolic links and never opens the file, so FIFOs and
    // devices are only looked at.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return answer(absent ? Lookup::Answer::Empty : Lookup::Answer::Failed);
    }
    const std::string_view name = bare_name(path);
    if (!S_ISREG(info.st_mode) || name.empty() || name.front() == '.') {
        return answer(Lookup::Answer::Empty);
    }
    return answer(Lookup::Answer::Found, cp1251(name));
}

}  // namespace zorvan
