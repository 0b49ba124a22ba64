#include "posix/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zorvan {

namespace {

// open() takes its mode through "...", which a table entry cannot hold.
int open_file(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

}  // namespace

SystemCalls system_calls = {open_file, ::write, ::fsync, std::rename};

}  // namespace zorvan
