#pragma once
// Every computer's copier started at once, each a process of its own, and
// their outcomes gathered (copier.h).
#include <chrono>
#include <optional>
#include <vector>

#include "outcome.h"
#include "source_pattern.h"
#include "zorvan/path.h"

namespace zorvan::collect {

struct CopyJob {
    int computer = 0;
    Path source;
    Path target;  // resultN.zrx in the program's folder
};

// Waits until every copier has ended or has said nothing for `timeout`; a
// copier given up on is killed and left behind, holding nothing of the run's
// (its output streams are not the run's). The outcomes in the jobs' order.
std::vector<Outcome> run_copiers(const std::vector<CopyJob>& jobs,
                                 std::chrono::milliseconds timeout);

// When this process was started as one computer's copier (on Windows, where
// a copier is this program started again): runs it and gives its exit status.
std::optional<int> run_as_copier(const std::vector<NativeText>& arguments);

}  // namespace zorvan::collect
