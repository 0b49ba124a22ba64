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

// A games list long enough to be filtered in two halves at once: the names
// found are listed once each and in order wherever the file is split (the
// last line's length moves the split over a line: its start, inside it, its
// CR and its LF), and the last line counts though unended.
TEST_F(FilterTest, ALongListIsListedInOrderWhereverItIsSplit) {
    constexpr int kLines = 120000;  // 40 bytes each: 4.8 MB
    std::string list;
    Lines expected;
    for (int i = 0; i < kLines; ++i) {
        std::string name = (i % 3 ? "Game " : "Chess ") + std::to_string(i);
        name.resize(38, '.');
        if (i % 3 == 0) expected.push_back(name);
        list += name + "\r\n";
    }
    write_games_list({});
    Form1& w = start("0");
    for (std::size_t last_length = 0; last_length < 2 * 40; ++last_length) {
        const std::string last = "Chess" + std::string(last_length, 'x');
        write_bytes("config-s.zrx", list + last);
        Lines listed = expected;
        listed.push_back(last);
        w.game.user_set_text(last_length % 2 ? "CHESS" : "chess");
        ASSERT_EQ(w.List1.items(), listed) << "last line " << last_length;
    }
}

}  // namespace
}  // namespace zorvan::server
