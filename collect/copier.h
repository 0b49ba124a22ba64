#pragma once
// The work of one copier: a process of its own per computer, so that a
// source that never answers holds up only that process, which the run then
// leaves behind. The copier tells its run how it goes, a byte at a time, and
// puts the new file in place only when the run says so: a copier the run has
// given up on can therefore never replace a file afterwards.
#include "outcome.h"
#include "zorvan/path.h"

namespace zorvan::collect {

// The bytes between a copier and its run, besides the Outcome letters that
// end a copy.
inline constexpr char kProgress = '.';  // one more block read
inline constexpr char kReady = 'R';     // the whole copy is on the disk beside the file
inline constexpr char kGo = 'G';        // (from the run) put it in place

class CopierChannel {
  public:
    virtual ~CopierChannel() = default;
    virtual void send(char byte) = 0;
    // True once the run sends kGo; false when the run is gone.
    virtual bool wait_for_go() = 0;
};

// Copies `source` into `target` (replaced whole, the source's modification
// time given to it), and ends by sending the Outcome.
void copy_source(const Path& source, const Path& target, CopierChannel& channel);

}  // namespace zorvan::collect
