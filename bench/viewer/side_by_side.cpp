#include "side_by_side.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "zorvan/line_blocks.h"

extern char** environ;

namespace zorvan::bench {

std::vector<double> time_interleaved(int rounds, const std::vector<Side>& sides) {
    std::vector<std::vector<double>> ms(sides.size());
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with the next side, so none always follows the
        // same one (a tool's process start leaves the caches cold).
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            const std::size_t i = (static_cast<std::size_t>(round) + turn) % sides.size();
            sides[i].prepare();
            const auto start = std::chrono::steady_clock::now();
            sides[i].run();
            const auto stop = std::chrono::steady_clock::now();
            ms[i].push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
    }
    std::vector<double> medians;
    for (auto& runs : ms) {
        std::sort(runs.begin(), runs.end());
        medians.push_back(runs[runs.size() / 2]);
    }
    return medians;
}

namespace {

std::vector<std::string> c_locale_environment() {
    std::vector<std::string> variables{"LC_ALL=C"};
    for (char** variable = environ; *variable; ++variable) {
        if (std::string_view(*variable).rfind("LC_ALL=", 0) != 0) variables.emplace_back(*variable);
    }
    return variables;
}

std::vector<char*> pointers_to(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::string run_tool(const std::vector<std::string>& arguments) {
    static std::vector<std::string> environment = c_locale_environment();
    static std::vector<char*> environment_pointers = pointers_to(environment);
    std::vector<std::string> argument_texts = arguments;
    std::vector<char*> argv = pointers_to(argument_texts);
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (spawned != 0) std::abort();
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

long long sum_of_counts(const std::string& grep_output) {
    std::istringstream lines(grep_output);
    long long sum = 0;
    for (long long count; lines >> count;) sum += count;
    return sum;
}

long long read_floor(const std::vector<std::string>& paths) {
    static std::vector<char> buffer(LineBlocks::kBlockSize);
    long long total = 0;
    for (const std::string& path : paths) {
        const int fd = open(path.c_str(), O_RDONLY);
        if (fd < 0) continue;
        for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;) total += got;
        close(fd);
    }
    return total;
}

}  // namespace zorvan::bench
