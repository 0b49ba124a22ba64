// The Linux scanner's one message box on a real display: its window comes from
// the module beside the program, loaded only when the box is shown. Each run
// has an X display of its own (xvfb-run), so the box never meets the window
// tests' focus on the shared one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

namespace fs = std::filesystem;
using testing::run_child;

// Sends Enter to the box, for its OK button, every half second while the
// program runs: a key sent as the window appears, before the box is ready for
// it, is lost on a busy machine.
constexpr char kPressOk[] =
    "program=$$; (for try in $(seq 120); do kill -0 $program || break; "
    "xdotool search --name '^Zorvan-Client$' key --window %1 Return; sleep 0.5; done) "
    ">/dev/null 2>&1 &";

class ScannerMessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(std::system("command -v xvfb-run xdotool >/dev/null"), 0)
            << "xvfb-run and xdotool are needed (script/bootstrap)";
        fs::copy_file(ZORVAN_BIN_DIR "/Zorvan-Client", folder.fs_path("Zorvan-Client"));
    }

    // The program started with "start" beside no scan list on a display of its
    // own, after the shell command `before`. xvfb-run takes the first free
    // display number from the one given; two runs that start together from the
    // same number can both take it, so each test process starts from its own.
    testing::ChildResult run_scanner(const std::string& before) {
        const std::string first_display = std::to_string(200 + getpid() % 800);
        return run_child({"xvfb-run", "-a", "-n", first_display, "sh", "-c",
                          before + " exec \"$0\" start", folder.path("Zorvan-Client")},
                         {}, 90);
    }

    zorvan::testing::TempFolder folder;
};

TEST_F(ScannerMessageBox, ShownInAWindowFromTheModuleAndClosedWithEnter) {
    fs::copy_file(ZORVAN_BIN_DIR "/zorvan-alert.so", folder.fs_path("zorvan-alert.so"));
    const testing::ChildResult result = run_scanner(kPressOk);
    EXPECT_FALSE(result.timed_out) << "the box was not shown or not closed";
    EXPECT_EQ(result.exit_status, 1);
    // The text went to the window, not to the error output.
    EXPECT_EQ(result.error_output.find("No Config File"), std::string::npos) << result.error_output;
    EXPECT_FALSE(folder.exists("result.zrx"));
}

TEST_F(ScannerMessageBox, WithoutTheModuleTheTextGoesToTheErrorOutput) {
    const testing::ChildResult result = run_scanner("");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.error_output.find("No Config File"), std::string::npos);
    EXPECT_NE(result.error_output.find(folder.path("config-c.zrx")), std::string::npos);
}

}  // namespace
}  // namespace zorvan::client
