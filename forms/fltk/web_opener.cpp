#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "fltk_text.h"
#include "linux_services.h"

extern char** environ;

namespace forms::fltk {

namespace {

// xdg-open usually ends as soon as the handler runs, but some handlers keep
// it until they close; the window must not wait for that.
constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(20);

int wait_for_exit(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0) return -1;
        std::this_thread::sleep_for(kPollInterval);
    }
    return 0;
}

}  // namespace

int LinuxWebOpener::open(std::string_view address) {
    std::string program = "xdg-open";
    std::string argument = value_text(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return wait_for_exit(child);
}

}  // namespace forms::fltk
