#pragma once
// A set of computer numbers written short: runs as ranges, "1–4, 7, 9–12".
#include <string>

#include "census.h"

namespace zorvan::report {

// UTF-8 (the dash is U+2013); a run of two stays two numbers ("5, 6"); empty
// for an empty set.
std::string computer_ranges(const ComputerSet& computers);

}  // namespace zorvan::report
