#include "temp_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorvan::fuzz {
namespace {

std::vector<Path>& scratch_files() {
    static std::vector<Path> files;
    return files;
}

void remove_scratch_files() {
    for (const Path& path : scratch_files()) std::remove(path.c_str());
}

}  // namespace

// TMPDIR is the system's own spelling of its folder.
Path scratch_path(std::string_view role) {
    // Memory-backed when there is such a folder: every round trip syncs its file.
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder               ? folder
                       : access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                       : "/tmp";
    path += "/zorvan-fuzz-" + std::to_string(getpid()) + "-" + std::string(role);
    if (scratch_files().empty()) std::atexit(remove_scratch_files);
    scratch_files().emplace_back(path);
    return scratch_files().back();
}

void write_bytes(const Path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    if (std::fclose(file) != 0) std::abort();
}

}  // namespace zorvan::fuzz
