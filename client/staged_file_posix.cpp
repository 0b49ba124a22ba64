#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "staged_file.h"
#include "zorvan/cp1251.h"

namespace zorvan::client {

namespace {

// File names reach the file system as UTF-8; a name holding a NUL byte could
// only name some other file, so it names none.
bool native_path(std::string_view path, std::string& native) {
    if (path.find('\0') != std::string_view::npos) return false;
    native = cp1251_to_utf8(path);
    return true;
}

}  // namespace

bool StagedFile::create(std::string_view path) {
    close();
    std::string native;
    if (!native_path(path, native)) return false;
    // Non-blocking, so that a FIFO left under the name cannot stop the run;
    // only a plain file is kept, and it is made blocking again.
    const int fd = ::open(native.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) return false;
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

bool StagedFile::write_all(std::string_view bytes) {
    if (handle_ < 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool StagedFile::truncate(std::uint64_t length) {
    if (handle_ < 0) return false;
    const int fd = static_cast<int>(handle_);
    const off_t at = static_cast<off_t>(length);
    return ::ftruncate(fd, at) == 0 && ::lseek(fd, at, SEEK_SET) == at;
}

bool StagedFile::sync_and_close() {
    if (handle_ < 0) return false;
    const bool synced = ::fsync(static_cast<int>(handle_)) == 0;
    const bool closed = ::close(static_cast<int>(handle_)) == 0;
    handle_ = -1;
    return synced && closed;
}

void StagedFile::close() {
    if (handle_ < 0) return;
    ::close(static_cast<int>(handle_));
    handle_ = -1;
}

bool may_replace(std::string_view path) {
    std::string native;
    if (!native_path(path, native)) return false;
    // Non-blocking, so that a FIFO in the file's place cannot stop the run.
    const int fd = ::open(native.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat status {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return plain;
}

}  // namespace zorvan::client
