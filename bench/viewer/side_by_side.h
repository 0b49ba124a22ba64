#pragma once
// Rounds that run the viewer and its peers one after another, so the noise of
// a shared machine falls on every side alike; the tools run as the user would
// start them (their own process, output read to its end), and the bare read()
// of the same bytes sets the floor.
#include <functional>
#include <string>
#include <vector>

namespace zorvan::bench {

// One side of a comparison: what is timed, and what must happen before it
// untimed (a text to change back from, say).
struct Side {
    std::function<void()> run;
    std::function<void()> prepare = [] {};
};

// Median milliseconds of each side over `rounds` interleaved rounds.
std::vector<double> time_interleaved(int rounds, const std::vector<Side>& sides);

// Runs a program (looked up in PATH) with LC_ALL=C, without a shell; its
// standard output, read to the end.
std::string run_tool(const std::vector<std::string>& arguments);

// The sum of the counts grep -c printed, one per line.
long long sum_of_counts(const std::string& grep_output);

// Reads every file with bare read() calls into one buffer of the viewer's
// block size; the bytes read.
long long read_floor(const std::vector<std::string>& paths);

}  // namespace zorvan::bench
