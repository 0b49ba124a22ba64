// Catalogue filter: List1 follows game's text, letter case ignored.
#include "viewer_room.h"
#include "zorvan/cp1251.h"

namespace zorvan::server {
namespace {

using FilterTest = ViewerTest;

TEST_F(FilterTest, ListsTheLinesThatHoldTheTypedText) {
    write_games_list({"Doom", "Quake", "DOOM II", "Doom Doom", cp1251("ТЕТРИС"), ""});
    struct Row {
        std::string typed;
        Lines listed;
    };
    const Row rows[] = {
        {"oo", {"Doom", "DOOM II", "Doom Doom"}},
        {"DOOM", {"Doom", "DOOM II", "Doom Doom"}},
        {"Doom", {"Doom", "DOOM II", "Doom Doom"}},
        {"ii", {"DOOM II"}},
        {"ake", {"Quake"}},  // at the very end of a line
        {"Quaker", {}},      // longer than the line
        {cp1251("тЕт"), {cp1251("ТЕТРИС")}},
        {"m d", {"Doom Doom"}},
    };
    Form1& w = start("0");
    for (const Row& row : rows) {
        w.game.user_set_text(row.typed);
        EXPECT_EQ(w.List1.items(), row.listed) << row.typed;
        EXPECT_TRUE(w.find2.enabled()) << row.typed;
    }
}

TEST_F(FilterTest, ClearingTheTextListsEveryLineAndDisablesTheSearchButton) {
    write_games_list({"Doom", "", "Quake"});
    Form1& w = start("0");
    w.game.user_type("q");
    EXPECT_EQ(w.List1.items(), (Lines{"Quake"}));
    w.game.user_set_text("");
    EXPECT_EQ(w.List1.items(), (Lines{"Doom", "", "Quake"}));
    EXPECT_FALSE(w.find2.enabled());
}

TEST_F(FilterTest, ReadsTheGamesListAfreshOnEveryChange) {
    write_games_list({"Doom"});
    Form1& w = start("0");
    write_games_list({"Doom", "Doom II"});
    w.game.user_type("d");
    EXPECT_EQ(w.List1.items(), (Lines{"Doom", "Doom II"}));

    remove("config-s.zrx");
    w.game.user_type("o");
    EXPECT_TRUE(w.List1.items().empty());
    EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace zorvan::server
