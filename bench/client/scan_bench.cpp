// Times a scan run of 10,000 entries (half found, half missing) and, in the
// same run, the floor: the same lookups as a bare stat() loop. Prints entries
// per second of both and their ratio. Usage: client_scan_bench [folder]
// (default: the system's temporary folder).
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/testing/fakes.h"
#include "scan_run.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;
constexpr int kRounds = 7;

struct Input {
    std::string folder;
    std::vector<std::string> first_paths, second_paths;
};

// Even entries name a file that exists; odd entries name two that do not.
Input make_input(const fs::path& base) {
    Input input;
    input.folder = (base / ("zorvan-client-bench-" + std::to_string(getpid()))).string();
    fs::remove_all(input.folder);
    fs::create_directories(input.folder + "/games");
    std::ofstream list(input.folder + "/config-c.zrx", std::ios::binary);
    for (int i = 0; i < kEntries; ++i) {
        const std::string stem = input.folder + "/games/game" + std::to_string(i);
        const bool found = i % 2 == 0;
        if (found) std::ofstream(stem + ".exe", std::ios::binary) << "MZ";
        input.first_paths.push_back(stem + ".exe");
        input.second_paths.push_back(found ? stem + ".bat" : stem + ".cmd");
        list << "Game " << i << "\r\n"
             << input.first_paths.back() << "\r\n"
             << input.second_paths.back() << "\r\n";
    }
    return input;
}

bool plain_file(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double time_floor(const Input& input, int& found) {
    const Clock::time_point start = Clock::now();
    found = 0;
    for (int i = 0; i < kEntries; ++i) {
        if (plain_file(input.first_paths[i]) || plain_file(input.second_paths[i])) ++found;
    }
    return seconds_since(start);
}

double time_scan(const Input& input) {
    forms::testing::FakeServices services;
    const Clock::time_point start = Clock::now();
    const auto status =
        zorvan::client::scan_run(services.message_box, services.beep, {input.folder, "start", 12});
    const double elapsed = seconds_since(start);
    if (status != zorvan::client::kNormalEnd) std::fprintf(stderr, "the scan failed\n");
    return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
    const Input input = make_input(argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path());
    double best_scan = 1e9, best_floor = 1e9;
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        best_scan = std::min(best_scan, time_scan(input));
        best_floor = std::min(best_floor, time_floor(input, found));
    }
    std::printf("entries: %d (%d found), best of %d rounds\n", kEntries, found, kRounds);
    std::printf("scan run:    %10.0f entries/s (%.2f ms)\n", kEntries / best_scan, best_scan * 1e3);
    std::printf("stat() loop: %10.0f entries/s (%.2f ms)\n", kEntries / best_floor,
                best_floor * 1e3);
    std::printf("ratio: %.2f (goal: 1.25 or less)\n", best_scan / best_floor);
    fs::remove_all(input.folder);
    return 0;
}
