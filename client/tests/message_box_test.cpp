// The Linux scanner's one message box on a real display: its window comes from
// the module beside the program, loaded only when the box is shown, and is the
// scanner's own on the desktop. Each run has an X display of its own
// (xvfb-run), so the box never meets the window tests' focus on the shared one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "zorvan/testing/child_process.h"
#include "zorvan/testing/desktop_window.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::client {
namespace {

namespace fs = std::filesystem;
using zorvan::testing::ChildResult;
using zorvan::testing::desktop_look;
using zorvan::testing::DesktopLook;
using zorvan::testing::kXpropLook;
using zorvan::testing::run_child;

// Waits for the box to be mapped (its class and icon are set before that; a
// window found by its name alone may not have them yet) and keeps how the
// desktop sees it in `look`, then sends Enter to it, for its OK button, every
// half second while the program (its first argument) runs: a key sent as the
// window appears, before the box is ready for it, is lost on a busy machine.
std::string box_watcher(const std::string& look) {
    return "w=$(xdotool search --sync --onlyvisible --name '^Zorvan-Client$' | head -n 1)\n"
           "xprop -id \"$w\" " +
           kXpropLook + " >'" + look +
           "'\n"
           "for try in $(seq 120); do\n"
           "  kill -0 \"$1\" || break\n"
           "  xdotool key --window \"$w\" Return; sleep 0.5\n"
           "done\n";
}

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
    ChildResult run_scanner(const std::string& before) {
        const std::string first_display = std::to_string(200 + getpid() % 800);
        return run_child({"xvfb-run", "-a", "-n", first_display, "sh", "-c",
                          before + " exec \"$0\" start", folder.path("Zorvan-Client")},
                         {}, 90);
    }

    zorvan::testing::TempFolder folder;
};

TEST_F(ScannerMessageBox, ShownInAWindowFromTheModuleAndClosedWithEnter) {
    fs::copy_file(ZORVAN_BIN_DIR "/zorvan-alert.so", folder.fs_path("zorvan-alert.so"));
    const std::string look = folder.path("look.txt");
    folder.write("watch-box.sh", box_watcher(look));
    const ChildResult result =
        run_scanner("timeout 90 sh '" + folder.path("watch-box.sh") + "' $$ >/dev/null 2>&1 &");
    EXPECT_FALSE(result.timed_out) << "the box was not shown or not closed";
    EXPECT_EQ(result.exit_status, 1);
    // The text went to the window, not to the error output.
    EXPECT_EQ(result.error_output.find("No Config File"), std::string::npos) << result.error_output;
    EXPECT_FALSE(folder.exists("result.zrx"));
    // The box is the scanner's on the desktop: its class and its icon.
    const DesktopLook box = desktop_look(zorvan::testing::read_bytes(look));
    EXPECT_EQ(box.window_class, "Zorvan-Client");
    ASSERT_EQ(box.icons.size(), 2u);
    EXPECT_EQ(box.icons[1].width, 32);
    EXPECT_EQ(box.icons[1].pixel(1, 16), 0xffd9731au);  // the orange tile
}

TEST_F(ScannerMessageBox, WithoutTheModuleTheTextGoesToTheErrorOutput) {
    const ChildResult result = run_scanner("");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.error_output.find("No Config File"), std::string::npos);
    EXPECT_NE(result.error_output.find(folder.path("config-c.zrx")), std::string::npos);
}

}  // namespace
}  // namespace zorvan::client
