// The real programs with a line of 256 KiB in their files, in a real window:
// the line is listed and searched for, and drawing it ends nothing. Before,
// FLTK handed the whole line to X, which refused it (BadLength) or Xlib aborted.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "on_screen.h"
#include "zorvan/testing/temp_folder.h"

extern char** environ;

namespace program_windows {
namespace {

namespace fs = std::filesystem;
using forms::fltk::testing::DisplayLock;
using forms::fltk::testing::missing_screen_tool;
using forms::fltk::testing::patience;

const std::string long_line(256 * 1024, 'z');

// A program copied into the room (it reads its files from its own folder),
// started there with its standard error kept in a file.
class RunningProgram {
  public:
    RunningProgram(const zorvan::testing::TempFolder& room, const std::string& name,
                   const std::string& argument)
        : errors_(room.fs_path("errors.txt")) {
        const fs::path program = room.fs_path(name);
        fs::copy_file(fs::path(ZORVAN_BIN_DIR) / name, program);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, errors_.c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string path = program.string();
        char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(argument.c_str()),
                        nullptr};
        if (posix_spawn(&pid_, path.c_str(), &files, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~RunningProgram() {
        if (running()) kill(pid_, SIGKILL);
        if (pid_ > 0 && status_ < 0) waitpid(pid_, nullptr, 0);
    }

    bool running() {
        if (pid_ <= 0 || status_ >= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return false;
    }
    // Its exit status once it ended by itself within `patience`; -1 if not.
    int exit_status() {
        wait_for([this] { return !running(); });
        return status_;
    }
    // The id of its mapped window, once there; empty when none came.
    std::string window() {
        std::string id;
        wait_for([&] {
            return !(id = xdotool_answer("search --onlyvisible --pid " + std::to_string(pid_)))
                        .empty();
        });
        return id;
    }
    std::string errors() const { return zorvan::testing::read_bytes(errors_); }

  private:
    template <class Done>
    static void wait_for(Done done) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static std::string xdotool_answer(const std::string& arguments) {
        std::string answer;
        if (FILE* out = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r")) {
            char line[64] = {};
            if (std::fgets(line, sizeof line, out)) answer = line;
            pclose(out);
        }
        while (!answer.empty() && answer.back() == '\n') answer.pop_back();
        return answer;
    }

    fs::path errors_;
    pid_t pid_ = -1;
    int status_ = -1;
};

void xdotool(const std::string& arguments) {
    const std::string command = "xdotool " + arguments + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// What Xlib and xcb print when X refuses a request or the connection breaks;
// other output (a sanitizer's summary) is no concern here.
bool tells_of_x_failure(const std::string& errors) {
    return errors.find("X Error") != std::string::npos || errors.find("[xcb]") != std::string::npos;
}

// Long enough for a few redraws of a window that shows what the keys changed.
void let_it_draw() {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

class LongLine : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = missing_screen_tool();
        if (!missing.empty()) GTEST_SKIP() << missing;
    }

    zorvan::testing::TempFolder room;
};

// Computer 1's findings hold the long line; searched by number it is listed
// in text, then picked in List1 it is searched for by name and shown in game
// and Label2. The exit button still ends the program normally.
TEST_F(LongLine, ViewerListsAndSearchesALongLine) {
    room.write_lines("config-s.zrx", {long_line, "Doom"});
    room.write_lines("result1.zrx", {"Doom", long_line});
    DisplayLock lock;
    RunningProgram viewer(room, "Zorvan-Server", "1");
    const std::string window = viewer.window();
    ASSERT_FALSE(window.empty()) << viewer.errors();
    xdotool("windowfocus --sync " + window);
    // The focus starts in number; Tab goes on to find, text, game, List1.
    xdotool("type 1");
    xdotool("key Return");
    let_it_draw();
    xdotool("key Tab Tab Tab Tab Down");
    let_it_draw();
    ASSERT_TRUE(viewer.running()) << viewer.errors();
    xdotool("key Tab Tab Return");  // past find2 to the exit button
    EXPECT_EQ(viewer.exit_status(), 0);
    EXPECT_FALSE(tells_of_x_failure(viewer.errors())) << viewer.errors();
}

TEST_F(LongLine, EditorListsALongLine) {
    room.write_lines("config-s.zrx", {"Doom", long_line});
    room.write_lines("config-c.zrx", {"Doom", "/games/doom.exe", "", long_line, "/a", ""});
    DisplayLock lock;
    RunningProgram editor(room, "Zorvan-Configuration", "");
    const std::string window = editor.window();
    ASSERT_FALSE(window.empty()) << editor.errors();
    let_it_draw();
    EXPECT_TRUE(editor.running()) << editor.errors();
    EXPECT_FALSE(tells_of_x_failure(editor.errors())) << editor.errors();
}

}  // namespace
}  // namespace program_windows
