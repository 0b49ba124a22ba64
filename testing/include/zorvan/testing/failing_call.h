#pragma once
// Makes one kind of system call under the record files fail as a full disk, a
// refused file or a failed rename would, on either platform and for any user:
// it puts a failing call into common's table of system calls for as long as
// it lives. One at a time.
#include <atomic>
#include <optional>

#include "zorvan/path.h"

namespace zorvan::testing {

enum class SystemCall {
    Open,    // a file opened to be written: access denied, as to a read-only file
    Write,   // a file's bytes written: the disk is full
    Sync,    // a file's data handed on to the disk: an I/O error
    Rename,  // a file renamed into place: access denied
};

class FailingCall {
  public:
    // The first `spared` calls go through; every later one fails.
    explicit FailingCall(SystemCall call, int spared = 0);
    // Only calls naming `path` fail (Open: the file opened; Rename: the name
    // replaced).
    FailingCall(SystemCall call, Path path);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    int failures() const { return failures_; }  // how many calls failed so far

    // Asked by the failing calls of each platform: whether this call, naming
    // `name` (or no file), is one to fail; it is then counted.
    static bool fails_now(SystemCall call, const Path::Char* name = nullptr);

  private:
    SystemCall call_;
    std::optional<Path> path_;
    std::atomic<int> spared_;
    std::atomic<int> failures_ = 0;
};

}  // namespace zorvan::testing
