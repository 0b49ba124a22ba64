#include "zorvan/program_folder.h"

#include <unistd.h>

#include <vector>

#include "zorvan/cp1251.h"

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

std::string program_folder() {
    const std::string path = executable_path();
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return "/";
    return cp1251(std::string_view(path).substr(0, slash));
}

bool is_root_folder(std::string_view folder) {
    return folder == "/";
}

}  // namespace zorvan
