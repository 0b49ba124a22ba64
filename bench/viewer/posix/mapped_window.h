#pragma once
// The time from a program's start to its first window mapped on the X display,
// as the operator sees the viewer appear.
#include <string>
#include <vector>

namespace zorvan::bench {

// Starts `argv` (argv[0] the program's path), waits for its top-level window
// to be mapped, then kills it: its end is no part of its start. Milliseconds;
// negative when no window came within ten seconds.
double time_to_mapped_window(const std::vector<std::string>& argv);

}  // namespace zorvan::bench
