// A line of 256 KiB in the games list and in a findings file, in the viewer's
// real window: listed whole in the native list boxes (as automation reads
// them), searched for by number and by name, and the window lives on.
#include <memory>
#include <string>

#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "shown_window.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using zorvan::server::Form1;

TEST(LongLineWin32, ViewerListsAndSearchesALongLine) {
    OneWindowAtATime turn;
    const std::string long_line(256 * 1024, 'z');
    zorvan::testing::TempFolder room;
    room.write_lines("config-s.zrx", {long_line, "Doom"});
    room.write_lines("result1.zrx", {"Doom", long_line});
    forms::testing::FakeServices fakes;
    Form1 viewer(fakes.services, room.native(), "1", "");
    ShownWindow window(viewer.form());
    if (!window.shown()) GTEST_SKIP() << "Wine cannot make windows here (no X display?)";

    EXPECT_EQ(list_entries(window.of(viewer.List1)), (Lines{long_line, "Doom"}));
    window.type(viewer.number, L"1");
    window.press_enter(viewer.number);
    EXPECT_EQ(list_entries(window.of(viewer.text)), (Lines{"Doom", long_line}));
    window.click_entry(viewer.List1, 0);
    EXPECT_EQ(text_of(window.of(viewer.game)), long_line);
    EXPECT_EQ(list_entries(window.of(viewer.res)), (Lines{" 1"}));
    EXPECT_EQ(text_of(window.of(viewer.l1)), "1/1");
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_TRUE(fakes.message_box.shown.empty());
}

}  // namespace
}  // namespace zorvan::program_tests
