// One game's road through the viewer: from the typed name to computer 7.
#include "viewer_room.h"

namespace zorvan::server {
namespace {

using RoadTest = ViewerTest;

TEST_F(RoadTest, DoomFoundOnComputerSevenOfTwelve) {
    write_games_list({"Quake", "Doom", "Tetris"});
    for (int i = 1; i <= 12; ++i) write_findings(i, i == 7 ? Lines{"Tetris", "Doom"} : Lines{});
    Form1& w = start("12");
    EXPECT_TRUE(w.err.items().empty());
    EXPECT_EQ(w.List1.items(), (Lines{"Quake", "Doom", "Tetris"}));

    w.game.user_type("do");
    ASSERT_EQ(w.List1.items(), (Lines{"Doom"}));
    w.List1.user_select(0);
    EXPECT_EQ(w.Label2.text(), "Doom\r\n");
    EXPECT_EQ(w.res.items(), (Lines{" 7"}));
    EXPECT_EQ(w.l1.text(), "1/12");
    EXPECT_EQ(w.l2.text(), "8%");

    w.res.user_select(0);
    EXPECT_EQ(w.number.text(), " 7");
    EXPECT_EQ(w.text.items(), (Lines{"Tetris", "Doom"}));
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace zorvan::server
