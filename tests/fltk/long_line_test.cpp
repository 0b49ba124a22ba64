// The real programs with a line of 256 KiB in their files, in a real window:
// the line is listed and searched for, and drawing it ends nothing. Before,
// FLTK handed the whole line to X, which refused it (BadLength) or Xlib aborted.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "on_screen.h"
#include "running_program.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using forms::fltk::testing::DisplayLock;
using forms::fltk::testing::missing_screen_tool;

const std::string kLongLine(256 * 1024, 'z');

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

class LongLineTest : public ::testing::Test {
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
TEST_F(LongLineTest, ViewerListsAndSearchesALongLine) {
    room.write_lines("config-s.zrx", {kLongLine, "Doom"});
    room.write_lines("result1.zrx", {"Doom", kLongLine});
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

TEST_F(LongLineTest, EditorListsALongLine) {
    room.write_lines("config-s.zrx", {"Doom", kLongLine});
    room.write_lines("config-c.zrx", {"Doom", "/games/doom.exe", "", kLongLine, "/a", ""});
    DisplayLock lock;
    RunningProgram editor(room, "Zorvan-Configuration", "");
    const std::string window = editor.window();
    ASSERT_FALSE(window.empty()) << editor.errors();
    let_it_draw();
    EXPECT_TRUE(editor.running()) << editor.errors();
    EXPECT_FALSE(tells_of_x_failure(editor.errors())) << editor.errors();
}

}  // namespace
}  // namespace zorvan::program_tests
