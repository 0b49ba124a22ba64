#include "running_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "on_screen.h"

extern char** environ;

namespace zorvan::program_tests {

namespace {

namespace fs = std::filesystem;
using forms::fltk::testing::kPatience;

template <class Done>
void wait_for(Done done) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::string xdotool_answer(const std::string& arguments) {
    std::string answer;
    if (FILE* out = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
        char line[64] = {};
        if (std::fgets(line, sizeof line, out)) answer = line;
        pclose(out);
    }
    while (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
}

}  // namespace

RunningProgram::RunningProgram(const zorvan::testing::TempFolder& room, const std::string& name,
                               const std::string& argument)
    : errors_(room.fs_path("errors.txt")) {
    const fs::path program = room.fs_path(name);
    fs::copy_file(fs::path(ZORVAN_BIN_DIR) / name, program);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, errors_.c_str(), O_WRONLY | O_CREAT, 0644);
    const std::string path = program.string();
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    if (posix_spawn(&pid_, path.c_str(), &files, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

RunningProgram::~RunningProgram() {
    if (running()) kill(pid_, SIGKILL);
    if (pid_ > 0 && status_ < 0) waitpid(pid_, nullptr, 0);
}

bool RunningProgram::running() {
    if (pid_ <= 0 || status_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

int RunningProgram::exit_status() {
    wait_for([this] { return !running(); });
    return status_;
}

std::string RunningProgram::window() {
    std::string id;
    wait_for([&] {
        return !(id = xdotool_answer("search --onlyvisible --pid " + std::to_string(pid_))).empty();
    });
    return id;
}

std::string RunningProgram::errors() const {
    return zorvan::testing::read_bytes(errors_);
}

}  // namespace zorvan::program_tests
