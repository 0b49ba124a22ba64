#include "zorvan/program_folder.h"

#include <unistd.h>

#include <vector>

namespace zorvan {
namespace {

// The executable's path as the kernel reports it, growing the buffer for long paths.
std::string executable_path() {
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size())
            return {buffer.data(), static_cast<std::size_t>(length)};
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

Path program_folder() {
    const std::string path = executable_path();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return Path("/");
    return Path(path.substr(0, slash));
}

bool is_root_folder(const Path& folder) {
    return folder.native() == "/";
}

}  // namespace zorvan
