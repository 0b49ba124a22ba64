#pragma once
// The system calls that open, write, sync and rename the record files, as a
// table of functions. The programs never change it; a test may put a failing
// call in its place (zorvan/testing/failing_call.h) to reach the paths of a
// full disk, a refused file or a failed rename on any machine.
#include <windows.h>

#include <cstdio>

namespace zorvan {

struct SystemCalls {
    decltype(&::CreateFileW) create_file;  // a file opened to be written
    decltype(&::_wfsopen) open_stream;     // a record file opened to be read or written
    decltype(&::WriteFile) write_file;
    decltype(&::FlushFileBuffers) flush_file;
    decltype(&::MoveFileExW) move_file;
};

extern SystemCalls system_calls;

}  // namespace zorvan
