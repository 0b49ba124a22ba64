// Search by computer number, and the lists that lead into it and out of it.
#include "viewer_room.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_messages.h"

namespace zorvan::server {
namespace {

class NumberSearchTest : public ViewerTest {
  protected:
    const std::string no_file = cp1251("Нет файла с данными по этому компу");
};

TEST_F(NumberSearchTest, EveryWayInListsTheComputersGamesEmptyLinesIncluded) {
    write_games_list({"Doom"});
    write_findings(7, {"Doom", "", "Quake"});
    struct Row {
        const char* way;
        void (*search)(Form1&);
    };
    const Row rows[] = {
        {"find",
         [](Form1& w) {
             w.number.user_set_text(" 7");
             w.find.user_click();
         }},
        {"Enter",
         [](Form1& w) {
             w.number.user_set_text("7abc");
             w.number.user_key(13);
         }},
        {"typed with Enter", [](Form1& w) { w.number.user_type("7\r"); }},
        {"chosen from the list", [](Form1& w) { w.number.user_select(6); }},
    };
    for (const Row& row : rows) {
        Form1& w = start("12");
        row.search(w);
        EXPECT_EQ(w.text.items(), (Lines{"Doom", "", "Quake"})) << row.way;
        EXPECT_TRUE(messages().empty()) << row.way;
    }
}

TEST_F(NumberSearchTest, NoFileForTheNumberIsReportedAndEmptiesTheNumber) {
    write_games_list({"Doom"});
    write_findings(7, {"Doom"});
    write_findings(12, {"Doom"});  // not reached by 12.5
    write_findings(44, {"Doom"});  // nor by 300, 44 more than a byte holds
    write_lines("result-1.zrx", {"Doom"});
    Form1& w = start("12");
    for (const char* typed : {" ", "", "abc", "3", "12.5", "300", "-1", "1e400"}) {
        fakes.message_box.shown.clear();
        w.number.user_set_text("7");
        w.find.user_click();
        w.number.user_set_text(typed);
        w.find.user_click();
        ASSERT_EQ(messages().size(), 1u) << typed;
        EXPECT_TRUE(is_critical(messages()[0], no_file)) << typed;
        EXPECT_TRUE(w.text.items().empty()) << typed;
        EXPECT_EQ(w.number.text(), "") << typed;
    }
}

TEST_F(NumberSearchTest, LooksTheFileUpAfreshIgnoringThePresenceFlags) {
    write_games_list({"Doom"});
    Form1& w = start("12");
    ASSERT_EQ(w.err.items().size(), 12u);
    write_findings(3, {"Quake"});
    w.number.user_select(2);
    EXPECT_EQ(w.text.items(), (Lines{"Quake"}));
}

TEST_F(NumberSearchTest, ChoosingAHitInResListsThatComputersGames) {
    write_games_list({"Doom", "Quake"});
    write_findings(3, {"Doom"});
    write_findings(7, {"Quake", "Doom"});
    Form1& w = start("7");
    w.game.user_set_text("Doom");
    w.find2.user_click();
    ASSERT_EQ(w.res.items(), (Lines{" 3", " 7"}));
    w.res.user_select(1);
    EXPECT_EQ(w.number.text(), " 7");
    EXPECT_EQ(w.text.items(), (Lines{"Quake", "Doom"}));
}

TEST_F(NumberSearchTest, ChoosingAGameSelectsTheEqualCatalogueEntryAndSearches) {
    write_games_list({"doom", "Doom", "Quake", "Doom"});
    write_findings(1, {"Doom", "Tetris", "DOOM"});
    Form1& w = start("1");
    w.number.user_select(0);
    w.text.user_select(0);
    EXPECT_EQ(w.game.text(), "Doom");
    EXPECT_EQ(w.List1.items(), (Lines{"doom", "Doom", "Doom"}));
    EXPECT_EQ(w.Label2.text(), "Doom\r\n");
    EXPECT_EQ(w.res.items(), (Lines{" 1"}));

    // No equal entry (exact equality): List1's selection stays as it is.
    w.List1.set_selected_index(2);
    w.res.clear();
    for (int chosen : {1, 2}) {
        w.text.user_select(chosen);
        EXPECT_EQ(w.List1.selected_index(), 2);
        EXPECT_TRUE(w.res.items().empty());
    }
}

TEST_F(NumberSearchTest, UnreadableFindingsFileIsReportedByName) {
    write_games_list({"Doom"});
    ASSERT_TRUE(make_unreadable("result5.zrx"));
    Form1& w = start("5");
    w.number.user_select(4);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(is_critical(messages()[0], unreadable_file_message(path_of("result5.zrx"))));
    EXPECT_TRUE(w.text.items().empty());
}

}  // namespace
}  // namespace zorvan::server
