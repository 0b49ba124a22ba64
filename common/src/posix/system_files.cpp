#include "system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "posix/descriptors.h"
#include "posix/system_calls.h"
#include "zorvan/system_files.h"

namespace zorvan {

std::optional<std::string> system_path(const Path& path) {
    const std::string& name = path.native();
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    return name;
}

int open_descriptor(const std::string& path, int flags) {
    const int fd = system_calls.open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    const int status = fcntl(fd, F_GETFL);
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool is_plain_file(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

namespace {

std::FILE* stream_of(int fd, const char* mode) {
    std::FILE* file = fdopen(fd, mode);
    if (!file) ::close(fd);
    return file;
}

}  // namespace

std::FILE* open_for_reading(const Path& path) {
    const auto name = system_path(path);
    if (!name) return nullptr;
    const int fd = open_descriptor(*name, O_RDONLY);
    if (fd < 0) return nullptr;
    if (!is_plain_file(fd)) {
        ::close(fd);
        return nullptr;
    }
    return stream_of(fd, "rb");
}

std::FILE* open_for_writing(const Path& path, LineWriter::Mode mode) {
    const bool append = mode == LineWriter::Mode::Append;
    const auto name = system_path(path);
    if (!name) return nullptr;
    const int fd = open_descriptor(*name, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
    if (fd < 0) return nullptr;
    return stream_of(fd, append ? "ab" : "wb");
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool sync_to_disk(std::FILE* file) {
    // Devices and pipes have no disk to sync to; that is no failure.
    return system_calls.fsync(fileno(file)) == 0 || errno == EINVAL || errno == EROFS;
}

namespace {

// The folder's entries reach the disk, so that a renamed name survives a power cut.
bool sync_folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

}  // namespace

bool is_plain_file(std::FILE* file) {
    return is_plain_file(fileno(file));
}

std::optional<std::uint64_t> open_file_length(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool names_open_file(const Path& path, std::FILE* file) {
    struct stat named {
    }, open{};
    return stat(path.c_str(), &named) == 0 && fstat(fileno(file), &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool replace_file(const Path& from, const Path& to) {
    const auto source = system_path(from);
    const auto target = system_path(to);
    return source && target && system_calls.rename(source->c_str(), target->c_str()) == 0 &&
           sync_folder_of(*target);
}

bool remove_file(const Path& path) {
    const auto name = system_path(path);
    return name && ::unlink(name->c_str()) == 0;
}

std::optional<std::uint64_t> file_length(const Path& path) {
    const auto name = system_path(path);
    struct stat info {};
    if (!name || ::stat(name->c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool cut_file(const Path& path, std::uint64_t length) {
    const auto name = system_path(path);
    return name && ::truncate(name->c_str(), static_cast<off_t>(length)) == 0;
}

}  // namespace zorvan
