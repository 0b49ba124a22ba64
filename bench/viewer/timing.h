#pragma once
// Wall-clock timings of repeated runs, and of shell commands run beside them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zorvan::bench {

struct Timing {
    double median_ms = 0;
    double max_ms = 0;
};

template <class Action>
Timing time_runs(int runs, Action action) {
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        action(run);
        const auto stop = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

// A shell command, its output read to the end and dropped; a whole process
// start each run, as a user at the shell would pay it. (Writing to /dev/null
// instead would let grep stop at its first match.)
inline Timing time_command(int runs, const std::string& command) {
    return time_runs(runs, [&](int) {
        std::FILE* output = popen(command.c_str(), "r");
        if (!output) return;
        char buffer[4096];
        while (std::fread(buffer, 1, sizeof buffer, output) > 0) {
        }
        pclose(output);
    });
}

}  // namespace zorvan::bench
