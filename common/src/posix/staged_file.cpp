#include "zorvan/staged_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "posix/descriptors.h"
#include "posix/system_calls.h"

namespace zorvan {

bool StagedFile::create(const Path& path) {
    // A link, FIFO or file left under the name goes first (unlink never
    // follows a link); a folder stays, and the create then fails.
    const auto name = system_path(path);
    if (name && ::unlink(name->c_str()) != 0 && errno != ENOENT) return false;
    return create_new(path);
}

// The exclusive create fails rather than follow anything.
bool StagedFile::create_new(const Path& path) {
    close();
    const auto name = system_path(path);
    if (!name) return false;
    const int fd = open_descriptor(*name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    struct stat info {};
    if (fd < 0) return false;
    if (fstat(fd, &info) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    device_ = info.st_dev;
    file_id_ = info.st_ino;
    return true;
}

namespace {

// Every so many bytes the disk is told to begin writing what it was given, so
// that a large file is mostly on the disk when the closing sync waits for it.
constexpr std::uint64_t kWritebackStep = 1024 * 1024;

}  // namespace

bool StagedFile::write_all(std::string_view bytes) {
    if (handle_ < 0) return false;
    const int fd = static_cast<int>(handle_);
    while (!bytes.empty()) {
        const ssize_t written = system_calls.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        unflushed_ += static_cast<std::uint64_t>(written);
    }
    if (unflushed_ >= kWritebackStep) {
        // Only a hint: the sync at the end reports what did not reach the disk.
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        unflushed_ = 0;
    }
    return true;
}

bool StagedFile::sync_and_close() {
    if (handle_ < 0) return false;
    const bool synced = system_calls.fsync(static_cast<int>(handle_)) == 0;
    const bool closed = ::close(static_cast<int>(handle_)) == 0;
    handle_ = -1;
    return synced && closed;
}

void StagedFile::close() {
    if (handle_ < 0) return;
    ::close(static_cast<int>(handle_));
    handle_ = -1;
}

bool StagedFile::is_at(const Path& path) const {
    const auto name = system_path(path);
    struct stat info {};
    return name && ::lstat(name->c_str(), &info) == 0 && info.st_dev == device_ &&
           info.st_ino == file_id_;
}

bool may_replace(const Path& path) {
    const auto name = system_path(path);
    if (!name) return false;
    const int fd = open_descriptor(*name, O_WRONLY);
    if (fd < 0) return errno == ENOENT;
    const bool plain = is_plain_file(fd);
    ::close(fd);
    return plain;
}

// Opened apart from the calls a test may make fail: this is no step of
// writing the file, and a file it cannot open keeps its pages.
void drop_cached_pages(const Path& path) {
    const auto name = system_path(path);
    if (!name) return;
    const int fd = ::open(name->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    if (is_plain_file(fd)) ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

}  // namespace zorvan
