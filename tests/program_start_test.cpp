// The real editor and viewer started as an operator starts them, seen from
// outside: their exit status, their standard error and the files left in their
// folder. The Linux programs directly, the Windows programs (x64 and 32-bit)
// under Wine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "on_screen.h"
#include "zorvan/testing/child_process.h"
#include "zorvan/testing/temp_folder.h"

namespace program_start {
namespace {

namespace fs = std::filesystem;
using zorvan::testing::ChildResult;
using zorvan::testing::run_child;

struct Platform {
    const char* name;
    std::string bin_dir;
    const char* suffix;  // of the program files
    bool wine;
    bool x86 = false;  // a 32-bit program, run in Wine's 32-bit prefix
};

void PrintTo(const Platform& platform, std::ostream* out) {
    *out << platform.name;
}

std::string display() {
    const char* set = std::getenv("DISPLAY");
    return set ? set : "";
}

const Platform kLinux{"Linux", ZORVAN_BIN_DIR, "", false};
// A Windows build is a build of its own: its folder is given, never guessed.
Platform windows_platform(const char* name, const char* folder_variable, bool x86) {
    const char* folder = std::getenv(folder_variable);
    return {name, folder ? folder : "", ".exe", true, x86};
}

// The editor and the viewer of one platform, copied into a fresh folder.
class InstalledPrograms {
  public:
    explicit InstalledPrograms(const Platform& platform) : platform_(platform) {}

    void install() const {
        for (const char* program : {"Zorvan-Configuration", "Zorvan-Server"}) {
            const fs::path built = built_program(program);
            ASSERT_TRUE(fs::exists(built)) << built << " is not built";
            fs::copy_file(built, folder.fs_path() / built.filename());
        }
    }

    // The command line that starts the installed program with its arguments.
    std::vector<std::string> command(const std::string& program,
                                     const std::vector<std::string>& arguments) const {
        const std::string installed =
            (folder.fs_path() / built_program(program).filename()).string();
        std::vector<std::string> argv;
        if (platform_.wine) {
            argv = {ZORVAN_SOURCE_DIR "/script/wine-run"};
            if (platform_.x86) argv.push_back("--x86");
            argv.push_back("Z:" + installed);
        } else {
            argv = {installed};
        }
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    }

    zorvan::testing::TempFolder folder;

  private:
    fs::path built_program(const std::string& program) const {
        return fs::path(platform_.bin_dir) / (program + platform_.suffix);
    }

    Platform platform_;
};

ChildResult run(const std::vector<std::string>& argv, bool on_display) {
    std::vector<std::string> environment;
    if (on_display) environment.push_back("DISPLAY=" + display());
    ChildResult result = run_child(argv, environment, 120);
    EXPECT_FALSE(result.timed_out) << "the program did not end: " << result.error_output;
    return result;
}

class ProgramStart : public ::testing::TestWithParam<Platform> {
  protected:
    void SetUp() override {
        if (GetParam().bin_dir.empty()) {
            GTEST_SKIP() << "no folder of " << GetParam().name << " programs is named "
                         << "(ZORVAN_WINDOWS_BIN_DIR, ZORVAN_WINDOWS_X86_BIN_DIR)";
        }
        programs.install();
    }

    InstalledPrograms programs{GetParam()};
};

// The editor's start-up would create both lists, so it must not run at all.
TEST_P(ProgramStart, WithoutADisplayNothingRunsAndTheStatusIs1) {
    programs.folder.write("result1.zrx", "Doom\r\n");
    struct Row {
        const char* program;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"Zorvan-Configuration", {}},
        {"Zorvan-Server", {"3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.program);
        const std::set<std::string> before = programs.folder.names();
        const ChildResult result = run(programs.command(row.program, row.arguments), false);
        EXPECT_EQ(result.exit_status, 1) << result.error_output;
        EXPECT_NE(result.error_output.find("window"), std::string::npos) << result.error_output;
        EXPECT_EQ(programs.folder.names(), before);
    }
}

// Starts the program in a shell after `setup` (shell commands), presses Enter
// in its message box and waits for it to end. Enter is pressed again while the
// program runs: a box just mapped may not take the key yet. The box closes on
// the key's press, so xdotool cannot send the release to it; the key is
// released apart, or it would stay down and repeat into the next window.
ChildResult run_closing_message_box(const std::vector<std::string>& command,
                                    const std::string& title, const std::string& setup = "") {
    std::string started;
    for (const std::string& part : command) started += "'" + part + "' ";
    const std::string close_box =
        "tries=0\n"
        "while kill -0 $program 2>/dev/null && [ $tries -lt 200 ]; do\n"
        "  xdotool search --onlyvisible --name '^" +
        title +
        "$' keydown --window %1 Return 2>/dev/null && xdotool keyup Return\n"
        "  sleep 0.5; tries=$((tries + 1))\n"
        "done\n";
    const std::string script =
        setup + "\n" + started + "& program=$!\n" + close_box + "wait $program\n";
    return run({"sh", "-c", script}, true);
}

// The refusal is a message box; Enter closes it. (The Windows program's
// refusal is seen from inside Wine: tests/win32.)
TEST(LinuxViewerStart, ARefusedComputerCountEndsWithStatus1) {
    if (display().empty()) GTEST_SKIP() << "no X display to show the message box on";
    forms::fltk::testing::DisplayLock keyboard_is_ours;
    InstalledPrograms programs(kLinux);
    programs.install();
    const ChildResult result =
        run_closing_message_box(programs.command("Zorvan-Server", {"300"}), "Zorvan-Server");
    EXPECT_EQ(result.exit_status, 1) << result.error_output;
    EXPECT_EQ(programs.folder.names(),
              (std::set<std::string>{"Zorvan-Configuration", "Zorvan-Server"}));
}

// A games list with a line of 512 MiB (a sparse file: no disk is used) in an
// address space of about 600 MB: the program says it cannot read the file,
// changes no file and ends with status 1. (The sanitizer build reserves far
// more address space than that for itself, and never runs out in this way.)
#ifndef __SANITIZE_ADDRESS__
TEST(LinuxProgramStart, AGamesListTooLargeForTheMemoryEndsWithStatus1) {
    if (display().empty()) GTEST_SKIP() << "no X display to show the message box on";
    forms::fltk::testing::DisplayLock keyboard_is_ours;
    for (const std::string program : {"Zorvan-Server", "Zorvan-Configuration"}) {
        SCOPED_TRACE(program);
        InstalledPrograms programs(kLinux);
        programs.install();
        const fs::path games_list = programs.folder.fs_path() / "config-s.zrx";
        zorvan::testing::write_bytes(games_list, "Doom\r\n");
        fs::resize_file(games_list, 512u << 20);
        const ChildResult result =
            run_closing_message_box(programs.command(program, {"1"}), program, "ulimit -v 600000");
        EXPECT_EQ(result.exit_status, 1) << result.error_output;
        EXPECT_EQ(programs.folder.names(),
                  (std::set<std::string>{"Zorvan-Configuration", "Zorvan-Server", "config-s.zrx"}));
        EXPECT_EQ(fs::file_size(games_list), 512u << 20);
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramStart,
    ::testing::Values(kLinux, windows_platform("Windows", "ZORVAN_WINDOWS_BIN_DIR", false),
                      windows_platform("WindowsX86", "ZORVAN_WINDOWS_X86_BIN_DIR", true)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace program_start
