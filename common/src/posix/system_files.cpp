#include "system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "zorvan/cp1251.h"
#include "zorvan/line_io.h"

namespace zorvan {
namespace {

// The path as the system wants it; empty for a path the system cannot hold.
std::optional<std::string> system_path(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    return cp1251_to_utf8(path);
}

// Opens without blocking (a FIFO without a writer or reader would otherwise
// wait forever), then makes the descriptor blocking again for stdio.
int open_descriptor(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    const int status = fcntl(fd, F_GETFL);
    if (status >= 0) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

std::FILE* stream_of(int fd, const char* mode) {
    std::FILE* file = fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

}  // namespace

std::FILE* open_for_reading(std::string_view path) {
    const auto name = system_path(path);
    if (!name) return nullptr;
    const int fd = open_descriptor(*name, O_RDONLY);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return stream_of(fd, "rb");
}

std::FILE* open_for_writing(std::string_view path, bool append) {
    const auto name = system_path(path);
    if (!name) return nullptr;
    const int fd = open_descriptor(*name, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
    if (fd < 0) return nullptr;
    return stream_of(fd, append ? "ab" : "wb");
}

bool sync_to_disk(std::FILE* file) {
    // Devices and pipes have no disk to sync to; that is no failure.
    return fsync(fileno(file)) == 0 || errno == EINVAL || errno == EROFS;
}

bool replace_file(std::string_view from, std::string_view to) {
    const auto source = system_path(from);
    const auto target = system_path(to);
    return source && target && std::rename(source->c_str(), target->c_str()) == 0;
}

bool remove_file(std::string_view path) {
    const auto name = system_path(path);
    return name && ::unlink(name->c_str()) == 0;
}

std::optional<std::uint64_t> file_length(std::string_view path) {
    const auto name = system_path(path);
    struct stat info {};
    if (!name || ::stat(name->c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool cut_file(std::string_view path, std::uint64_t length) {
    const auto name = system_path(path);
    return name && ::truncate(name->c_str(), static_cast<off_t>(length)) == 0;
}

}  // namespace zorvan
