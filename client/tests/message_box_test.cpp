// The Linux scanner's one message box on a real display: its window comes from
// the module beside the program, loaded only when the box is shown. Each run
// has an X display of its own (xvfb-run), so the box never meets the window
// tests' focus on the shared one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

namespace fs = std::filesystem;
using testing::run_child;

// Waits for the box and sends Enter to it, for its OK button, again each
// second while the box is there: a key that reaches it before it has taken
// the keyboard is lost.
constexpr char kPressOk[] =
    "timeout 60 sh -c '"
    "until xdotool search --onlyvisible --name \"^Zorvan-Client$\"; do sleep 0.2; done; "
    "while xdotool search --onlyvisible --name \"^Zorvan-Client$\" key --window %1 Return; "
    "do sleep 1; done' >/dev/null 2>&1 &";

class ScannerMessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(std::system("command -v xvfb-run xdotool >/dev/null"), 0)
            << "xvfb-run and xdotool are needed (script/bootstrap)";
        fs::copy_file(ZORVAN_BIN_DIR "/Zorvan-Client", folder.fs_path("Zorvan-Client"));
    }

    // The program started with "start" beside no scan list on a display of its
    // own, after the shell command `before`.
    testing::ChildResult run_scanner(const std::string& before) {
        return run_child({"xvfb-run", "-a", "sh", "-c", before + " exec \"$0\" start",
                          folder.path("Zorvan-Client")},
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
