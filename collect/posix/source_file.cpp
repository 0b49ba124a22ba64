#include "source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zorvan::collect {

namespace {

Outcome failed_lookup(int error) {
    return error == ENOENT || error == ENOTDIR ? Outcome::Missing : Outcome::Unreadable;
}

}  // namespace

SourceFile::~SourceFile() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

Outcome SourceFile::open(const Path& path) {
    const std::string& name = path.native();
    if (name.find('\0') != std::string::npos) return Outcome::Missing;
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return failed_lookup(errno);
    if (!S_ISREG(info.st_mode)) return Outcome::NotPlainFile;
    // Without blocking, in case a FIFO was put in the file's place meanwhile.
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failed_lookup(errno);
    handle_ = fd;
    if (::fstat(fd, &info) != 0) return Outcome::Unreadable;
    if (!S_ISREG(info.st_mode)) return Outcome::NotPlainFile;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Outcome::Unreadable;
    return Outcome::Collected;
}

std::int64_t SourceFile::read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace zorvan::collect
