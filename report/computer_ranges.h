#pragma once
// A set of computer numbers written short: runs as ranges, "1–4, 7, 9–12".
#include <string>

#include "computer_set.h"

namespace zorvan::report {

// Appends the set to `out` in UTF-8 (the dash is U+2013); a run of two stays
// two numbers ("5, 6"); nothing for an empty set.
void append_computer_ranges(std::string& out, const ComputerSet& computers);

}  // namespace zorvan::report
