// The Linux scanner's one message box on a real display: its window comes from
// the module beside the program, loaded only when the box is shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "child_process.h"
#include "on_screen.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

namespace fs = std::filesystem;
using forms::fltk::testing::DisplayLock;
using forms::fltk::testing::missing_screen_tool;
using testing::run_child;

class ScannerMessageBox : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = missing_screen_tool();
        if (!missing.empty()) GTEST_SKIP() << missing;
        fs::copy_file(ZORVAN_BIN_DIR "/Zorvan-Client", folder.fs_path("Zorvan-Client"));
    }

    // The program started with "start" beside no scan list, on the test's display.
    testing::ChildResult run_scanner() {
        return run_child({folder.path("Zorvan-Client"), "start"},
                         {std::string("DISPLAY=") + std::getenv("DISPLAY")}, 60);
    }

    const DisplayLock lock;  // the scanner rings the display's bell, and the box takes the focus
    zorvan::testing::TempFolder folder;
};

TEST_F(ScannerMessageBox, ShownInAWindowFromTheModuleAndClosedWithEnter) {
    fs::copy_file(ZORVAN_BIN_DIR "/zorvan-alert.so", folder.fs_path("zorvan-alert.so"));
    // Waits for the box, gives it the focus and presses Enter on its OK button.
    ASSERT_EQ(
        std::system("timeout 60 xdotool search --sync --name '^Zorvan-Client$' windowfocus --sync "
                    "key Return >/dev/null 2>&1 &"),
        0);
    const testing::ChildResult result = run_scanner();
    EXPECT_FALSE(result.timed_out) << "the box was not shown or not closed";
    EXPECT_EQ(result.exit_status, 1);
    // The text went to the window, not to the error output.
    EXPECT_EQ(result.error_output.find("No Config File"), std::string::npos) << result.error_output;
    EXPECT_FALSE(folder.exists("result.zrx"));
}

TEST_F(ScannerMessageBox, WithoutTheModuleTheTextGoesToTheErrorOutput) {
    const testing::ChildResult result = run_scanner();
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.error_output.find("No Config File"), std::string::npos);
    EXPECT_NE(result.error_output.find(folder.path("config-c.zrx")), std::string::npos);
}

}  // namespace
}  // namespace zorvan::client
