// The real editor and viewer started from folders whose names code page 1251
// cannot hold (…/Müller, …/日本), on the private display: the Linux programs
// directly, the Windows programs under Wine from the folders
// ZORVAN_WINDOWS_BIN_DIR (x64) and ZORVAN_WINDOWS_X86_BIN_DIR (32-bit, in
// Wine's 32-bit prefix) name. Each must reach its own files there: the
// editor creates its two lists, the viewer opens its window instead of
// reporting a missing games list.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "zorvan/testing/temp_folder.h"

extern char** environ;

namespace zorvan::program_tests {
namespace {

namespace fs = std::filesystem;
using zorvan::testing::TempFolder;
using zorvan::testing::write_bytes;

struct Platform {
    const char* name;
    std::string bin_folder;  // empty: not given
    bool wine;
    bool x86 = false;  // a 32-bit program, run in Wine's 32-bit prefix
    std::string program_file(const char* program) const {
        return bin_folder + "/" + program + (wine ? ".exe" : "");
    }
};

void PrintTo(const Platform& platform, std::ostream* out) {
    *out << platform.name;
}

std::string windows_bin_folder(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder ? folder : "";
}

// A command's standard output, for the X tools.
std::string output_of(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

struct Size {
    int width = 0, height = 0;
};

// A program started from the root folder (so only its own folder can lead it
// to its files), ended when the test is done with it.
class StartedProgram {
  public:
    StartedProgram(const Platform& platform, const fs::path& executable,
                   const std::vector<std::string>& arguments)
        : platform_(platform), class_name_(executable.filename().string()) {
        // Wine names a window's class after the program's file, in lower case.
        std::transform(class_name_.begin(), class_name_.end(), class_name_.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::vector<std::string> argv;
        if (platform.wine) {
            std::string wine_path = "Z:" + executable.string();
            for (char& c : wine_path) c = c == '/' ? '\\' : c;
            argv = {ZORVAN_SOURCE_DIR "/script/wine-run"};
            if (platform.x86) argv.push_back("--x86");
            argv.push_back(wine_path);
        } else {
            argv = {executable.string()};
        }
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> pointers;
        for (std::string& text : argv) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        if (posix_spawn(&pid_, pointers[0], &actions, nullptr, pointers.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~StartedProgram() {
        // Under Wine the program is a process of its own, named by its window.
        if (window_pid_ > 0) kill(window_pid_, SIGKILL);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The size of the first window the program shows (a message box comes
    // first when something is wrong); empty when none came within the time.
    std::optional<Size> first_window() {
        // Linux windows carry the program's process id; Wine's carry its class.
        const std::string which =
            platform_.wine ? "--class '^" + class_name_ + "$'" : "--pid " + std::to_string(pid_);
        // Polled rather than waited for with --sync, which gives up when some
        // other window goes while it looks.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        std::string window;
        while (window.empty() && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            window = output_of("xdotool search --onlyvisible " + which + " 2>/dev/null | head -n1");
        }
        if (window.empty()) return std::nullopt;
        const std::string id = window.substr(0, window.find('\n'));
        window_pid_ = std::atoi(output_of("xdotool getwindowpid " + id).c_str());
        const std::string geometry = output_of("xdotool getwindowgeometry --shell " + id);
        Size size;
        std::sscanf(geometry.c_str() + geometry.find("WIDTH="), "WIDTH=%d", &size.width);
        std::sscanf(geometry.c_str() + geometry.find("HEIGHT="), "HEIGHT=%d", &size.height);
        return size;
    }

  private:
    const Platform& platform_;
    std::string class_name_;
    pid_t pid_ = -1;
    pid_t window_pid_ = -1;
};

class ProgramFoldersTest : public ::testing::TestWithParam<Platform> {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to show the windows on";
        if (GetParam().bin_folder.empty()) {
            GTEST_SKIP() << "no folder of " << GetParam().name << " programs is named "
                         << "(ZORVAN_WINDOWS_BIN_DIR, ZORVAN_WINDOWS_X86_BIN_DIR)";
        }
    }

    // The program copied into scratch/<folder_name>, with these files beside it.
    fs::path install(const char* program, const char* folder_name,
                     const std::vector<std::pair<const char*, std::string>>& files) {
        const fs::path folder = scratch.fs_path() / folder_name;
        fs::create_directories(folder);
        const fs::path source = GetParam().program_file(program);
        const fs::path installed = folder / source.filename();
        fs::copy_file(source, installed, fs::copy_options::overwrite_existing);
        for (const auto& [name, bytes] : files) write_bytes(folder / name, bytes);
        return installed;
    }

    TempFolder scratch;
};

const char* const kFolderNames[] = {"Müller", "日本"};

TEST_P(ProgramFoldersTest, EditorCreatesItsListsInItsFolder) {
    for (const char* folder_name : kFolderNames) {
        SCOPED_TRACE(folder_name);
        const fs::path installed = install("Zorvan-Configuration", folder_name, {});
        StartedProgram editor(GetParam(), installed, {});
        ASSERT_TRUE(editor.first_window()) << "the editor showed no window";
        EXPECT_TRUE(fs::is_regular_file(installed.parent_path() / "config-s.zrx"));
        EXPECT_TRUE(fs::is_regular_file(installed.parent_path() / "config-c.zrx"));
    }
}

// The viewer's window is taller than wide; the message box it shows when it
// cannot find its games list is wider than tall.
TEST_P(ProgramFoldersTest, ViewerFindsItsGamesListInItsFolder) {
    for (const char* folder_name : kFolderNames) {
        SCOPED_TRACE(folder_name);
        const fs::path installed = install("Zorvan-Server", folder_name,
                                           {{"config-s.zrx", "Doom\r\n"}, {"result1.zrx", ""}});
        StartedProgram viewer(GetParam(), installed, {"1"});
        const std::optional<Size> window = viewer.first_window();
        ASSERT_TRUE(window) << "the viewer showed no window";
        EXPECT_GT(window->height, window->width) << "a message box came first";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramFoldersTest,
    ::testing::Values(Platform{"Linux", ZORVAN_BIN_DIR, false},
                      Platform{"Windows", windows_bin_folder("ZORVAN_WINDOWS_BIN_DIR"), true},
                      Platform{"WindowsX86", windows_bin_folder("ZORVAN_WINDOWS_X86_BIN_DIR"), true,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorvan::program_tests
