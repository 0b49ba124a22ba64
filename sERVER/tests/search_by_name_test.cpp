// Search by name: which computers have the game, how many of N, what share.
#include "viewer_room.h"
#include "zorvan/cp1251.h"

namespace zorvan::server {
namespace {

using SearchByNameTest = ViewerTest;

TEST_F(SearchByNameTest, ShowsTheComputersTheirCountAndShare) {
    write_games_list({"Doom", "Quake"});
    for (int i = 1; i <= 12; ++i) {
        write_findings(i, (i == 2 || i == 5 || i == 9) ? Lines{"Quake", "Doom"} : Lines{"Quake"});
    }
    Form1& w = start("12");
    w.game.user_set_text("Doom");
    w.find2.user_click();
    EXPECT_EQ(w.Label2.text(), "Doom\r\n");
    EXPECT_EQ(w.res.items(), (Lines{" 2", " 5", " 9"}));
    EXPECT_TRUE(w.res.enabled());
    EXPECT_EQ(w.l1.text(), "3/12");
    EXPECT_EQ(w.l2.text(), "25%");

    w.game.user_set_text("Tetris");
    w.game.user_key(13);
    EXPECT_EQ(w.Label2.text(), "Tetris\r\n");
    EXPECT_TRUE(w.res.items().empty());
    EXPECT_EQ(w.l1.text(), "0/12");
    EXPECT_EQ(w.l2.text(), "0%");
}

TEST_F(SearchByNameTest, ShareRoundsInDoublePrecisionWithHalvesToEven) {
    struct Row {
        int computers, hits;
        const char* count;
        const char* share;
    };
    const Row rows[] = {
        {8, 1, "1/8", "12%"},      // 12.5
        {8, 3, "3/8", "38%"},      // 37.5
        {40, 23, "23/40", "57%"},  // 57.49999999999999
        {12, 1, "1/12", "8%"},    {3, 3, "3/3", "100%"}, {0, 0, "0/0", "0%"},
    };
    write_games_list({"Doom"});
    for (const Row& row : rows) {
        for (int i = 1; i <= row.computers; ++i) write_findings(i, {i <= row.hits ? "Doom" : "-"});
        Form1& w = start(std::to_string(row.computers));
        w.game.user_set_text("Doom");
        w.find2.user_click();
        EXPECT_EQ(w.l1.text(), row.count);
        EXPECT_EQ(w.l2.text(), row.share) << row.count;
    }
}

TEST_F(SearchByNameTest, MatchesNamesExactlyAndCountsEveryMatchingLine) {
    write_games_list({"Doom"});
    write_findings(1, {"Doom", "doom", " Doom", "Doom "});
    write_findings(2, {"Doom", "Doom"});
    Form1& w = start("2");
    w.game.user_set_text("doom");
    w.find2.user_click();
    EXPECT_EQ(w.res.items(), (Lines{" 1"}));

    w.game.user_set_text("Doom");
    w.find2.user_click();
    EXPECT_EQ(w.res.items(), (Lines{" 1", " 2", " 2"}));
    EXPECT_EQ(w.l1.text(), "3/2");
    EXPECT_EQ(w.l2.text(), "150%");
}

TEST_F(SearchByNameTest, EnterInAnEmptyNameCountsEmptyLines) {
    write_games_list({"Doom"});
    write_findings(1, {"Doom", "", "Quake", ""});
    write_findings(2, {"Quake"});
    write_findings(3, {""});
    Form1& w = start("4");
    ASSERT_FALSE(w.find2.enabled());
    w.game.user_key(13);
    EXPECT_EQ(w.Label2.text(), "\r\n");
    EXPECT_EQ(w.res.items(), (Lines{" 1", " 1", " 3"}));
    EXPECT_EQ(w.l1.text(), "3/4");
    EXPECT_EQ(w.l2.text(), "75%");
}

TEST_F(SearchByNameTest, ReadsOnlyTheFilesPresentAtStartUp) {
    write_games_list({"Doom"});
    write_findings(1, {"Doom"});
    write_findings(2, {"Doom"});
    write_findings(4, {"Doom"});
    Form1& w = start("4");
    write_findings(3, {"Doom"});  // appeared since start-up: skipped
    remove("result2.zrx");        // flagged but gone: no hits, the search goes on
    w.game.user_set_text("Doom");
    w.find2.user_click();
    EXPECT_EQ(w.res.items(), (Lines{" 1", " 4"}));
    EXPECT_EQ(w.l1.text(), "2/4");
    EXPECT_TRUE(messages().empty());
}

TEST_F(SearchByNameTest, ChoosingInTheCatalogueFiltersItAndSearches) {
    write_games_list({"Doom", "Quake", "DOOM II"});
    write_findings(1, {"DOOM II"});
    write_findings(2, {"Doom"});
    Form1& w = start("2");
    w.List1.user_select(0);
    EXPECT_EQ(w.game.text(), "Doom");
    EXPECT_EQ(w.List1.items(), (Lines{"Doom", "DOOM II"}));
    EXPECT_EQ(w.Label2.text(), "Doom\r\n");
    EXPECT_EQ(w.res.items(), (Lines{" 2"}));
    EXPECT_TRUE(w.find2.enabled());

    // Choosing again the name game already holds searches again.
    w.res.clear();
    w.List1.user_select(0);
    EXPECT_EQ(w.res.items(), (Lines{" 2"}));
}

}  // namespace
}  // namespace zorvan::server
