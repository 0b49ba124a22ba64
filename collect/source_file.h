#pragma once
// One computer's findings file at its source, opened for reading only when it
// is a plain file (a FIFO or a device is never read, and never waited on).
#include <cstddef>
#include <cstdint>

#include "outcome.h"
#include "zorvan/path.h"

namespace zorvan::collect {

class SourceFile {
  public:
    SourceFile() = default;
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // Collected when the file is open; otherwise Missing, NotPlainFile,
    // Unreadable, or NoAnswer for a network path whose computer is away.
    Outcome open(const Path& path);
    // Bytes read into `buffer`: 0 at the end, -1 on a read error.
    std::int64_t read(char* buffer, std::size_t size);

  private:
    std::intptr_t handle_ = -1;  // a POSIX descriptor or a Win32 HANDLE
};

}  // namespace zorvan::collect
