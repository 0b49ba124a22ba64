#pragma once
// What a run prints and the status it ends with, from each computer's outcome.
#include <string>
#include <vector>

#include "outcome.h"
#include "zorvan/path.h"

namespace zorvan::collect {

struct ComputerResult {
    int computer = 0;
    Path source;
    Outcome outcome = Outcome::Collected;
};

// UTF-8 lines: one per computer not collected or questionable (its number,
// source and reason), then "Собрано K из N" and the numbers of each reason.
std::vector<std::string> run_lines(const std::vector<ComputerResult>& results);

// 0 when every computer was collected, 2 when some were not, 1 when the run
// itself failed for some computer (its file could not be written).
int exit_status(const std::vector<ComputerResult>& results);

}  // namespace zorvan::collect
