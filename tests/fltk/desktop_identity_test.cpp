// The real programs' windows as the desktop sees them: each has its program's
// name as its class, which the launcher's StartupWMClass names, and its own
// icon. Before, every window was of class "FLTK" with no icon at all.
#include <gtest/gtest.h>

#include <string>

#include "on_screen.h"
#include "running_program.h"
#include "zorvan/testing/desktop_window.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using forms::fltk::testing::DisplayLock;
using forms::fltk::testing::missing_screen_tool;

TEST(DesktopIdentity, EachProgramsWindowHasItsClassAndItsIcon) {
    const std::string missing = missing_screen_tool();
    if (!missing.empty()) GTEST_SKIP() << missing;
    struct Row {
        std::string program, argument;
        std::uint32_t tile;  // the colour of its icon's tile (script/icons)
    };
    const Row rows[] = {
        {"Zorvan-Server", "1", 0xff1f5fbf},
        {"Zorvan-Configuration", "", 0xff2e8b3e},
    };
    DisplayLock lock;
    for (const Row& row : rows) {
        zorvan::testing::TempFolder room;
        room.write_lines("config-s.zrx", {"Doom"});
        RunningProgram program(room, row.program, row.argument);
        const std::string window = program.window();
        ASSERT_FALSE(window.empty()) << row.program << ": " << program.errors();

        const zorvan::testing::DesktopLook look = zorvan::testing::desktop_look_of(window);
        EXPECT_EQ(look.window_class, row.program);
        ASSERT_EQ(look.icons.size(), 2u) << row.program;
        for (int i = 0; i < 2; ++i) {
            const zorvan::testing::DesktopIcon& icon = look.icons[i];
            const int side = 16 << i;
            ASSERT_EQ(icon.width, side) << row.program;
            ASSERT_EQ(icon.height, side) << row.program;
            EXPECT_EQ(icon.pixel(0, 0) >> 24, 0u) << row.program << ": a rounded, clear corner";
            EXPECT_EQ(icon.pixel(1, side / 2), row.tile) << row.program << ", " << side;
        }
    }
}

}  // namespace
}  // namespace zorvan::program_tests
