#include "zorvan/testing/unreadable_file.h"

namespace zorvan::testing {

namespace fs = std::filesystem;

// The file becomes a link to /proc/self/mem: a plain file whose reading from
// its start fails (offset 0 is never mapped), whoever reads it.
UnreadableFile::UnreadableFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file("/proc/self/mem", error)) return;
    fs::remove(file, error);
    fs::create_symlink("/proc/self/mem", file, error);
    made_ = !error;
}

UnreadableFile::~UnreadableFile() = default;

}  // namespace zorvan::testing
