#include "zorvan/testing/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "zorvan/testing/temp_folder.h"

extern char** environ;

namespace zorvan::testing {

namespace {

// "NAME=" of an environment entry.
std::string_view name_of(std::string_view entry) {
    return entry.substr(0, entry.find('=') + 1);
}

std::vector<std::string> child_environment(const std::vector<std::string>& extra) {
    std::vector<std::string> dropped = {"DISPLAY=", "WAYLAND_DISPLAY="};
    for (const std::string& entry : extra) dropped.emplace_back(name_of(entry));
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (std::find(dropped.begin(), dropped.end(), name_of(*entry)) != dropped.end()) continue;
        environment.emplace_back(*entry);
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    return environment;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Waits for the child, killing it once the time is up.
void wait_for(pid_t pid, int give_up_seconds, ChildResult& result) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(give_up_seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > give_up) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.timed_out = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
}

}  // namespace

ChildResult run_child(const std::vector<std::string>& argv,
                      const std::vector<std::string>& extra_environment, int give_up_seconds) {
    ChildResult result;
    TempFolder log;
    const std::filesystem::path error_path = log.fs_path("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, error_path.c_str(), O_WRONLY | O_CREAT, 0600);

    std::vector<std::string> arguments = argv;
    std::vector<std::string> environment = child_environment(extra_environment);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, arguments[0].c_str(), &actions, nullptr,
                                     pointers(arguments).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.error_output = "cannot start " + argv[0] + ": " + std::strerror(spawned);
        return result;
    }
    wait_for(pid, give_up_seconds, result);
    result.error_output = read_bytes(error_path);
    return result;
}

}  // namespace zorvan::testing
