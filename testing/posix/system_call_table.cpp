#include "system_call_table.h"

#include <fcntl.h>

#include <cerrno>

#include "posix/system_calls.h"

namespace zorvan::testing {

namespace {

SystemCalls real_calls;

int failing_open(const char* path, int flags, mode_t mode) {
    const bool to_write = (flags & O_ACCMODE) != O_RDONLY;
    if (!to_write || !FailingCall::fails_now(SystemCall::Open, path)) {
        return real_calls.open(path, flags, mode);
    }
    errno = EACCES;
    return -1;
}

ssize_t failing_write(int fd, const void* bytes, size_t count) {
    if (!FailingCall::fails_now(SystemCall::Write)) return real_calls.write(fd, bytes, count);
    errno = ENOSPC;
    return -1;
}

int failing_fsync(int fd) {
    if (!FailingCall::fails_now(SystemCall::Sync)) return real_calls.fsync(fd);
    errno = EIO;
    return -1;
}

int failing_rename(const char* from, const char* to) {
    if (!FailingCall::fails_now(SystemCall::Rename, to)) return real_calls.rename(from, to);
    errno = EACCES;
    return -1;
}

}  // namespace

void put_failing_call(SystemCall call) {
    real_calls = system_calls;
    switch (call) {
        case SystemCall::Open:
            system_calls.open = failing_open;
            break;
        case SystemCall::Write:
            system_calls.write = failing_write;
            break;
        case SystemCall::Sync:
            system_calls.fsync = failing_fsync;
            break;
        case SystemCall::Rename:
            system_calls.rename = failing_rename;
            break;
    }
}

void put_real_calls_back() {
    system_calls = real_calls;
}

}  // namespace zorvan::testing
