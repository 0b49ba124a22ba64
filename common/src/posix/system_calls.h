#pragma once
// The system calls that open, write, sync and rename the record files, as a
// table of functions. The programs never change it; a test may put a failing
// call in its place (zorvan/testing/failing_call.h) to reach the paths of a
// full disk, a refused file or a failed rename without root.
#include <sys/types.h>

namespace zorvan {

struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* bytes, size_t count);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

extern SystemCalls system_calls;

}  // namespace zorvan
