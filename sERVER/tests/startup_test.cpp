// Start-up: err, number, List1 and lab1 as the window first shows them.
#include "viewer_room.h"
#include "zorvan/cp1251.h"
#include "zorvan/file_date.h"
#include "zorvan/file_messages.h"

namespace zorvan::server::testing {
namespace {

using StartupTest = ViewerTest;

std::string record_line(const std::string& signed_count) {
    return cp1251("Количество записей: ") + signed_count + "\r\n";
}

TEST_F(StartupTest, RoomOfTwelveListsMissingComputersCatalogueAndNumbers) {
    write_games_list({"Doom", "Quake"});
    for (int i = 1; i <= 12; ++i) {
        if (i != 3 && i != 7) write_findings(i, {"Doom"});
    }
    Form1& w = start("12");

    EXPECT_EQ(w.err.items(), (Lines{"3", "7"}));
    EXPECT_EQ(w.number.items(),
              (Lines{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", " 10", " 11", " 12"}));
    EXPECT_EQ(w.number.text(), " ");
    EXPECT_EQ(w.List1.items(), (Lines{"Doom", "Quake"}));
    const auto date = modification_date_text(native_path_of("config-s.zrx"));
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(w.lab1.text(), record_line(" 2") + "config-s.zrx" + cp1251(" создан ") + *date);
    EXPECT_FALSE(w.find2.enabled());
    EXPECT_FALSE(w.res.enabled());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w.form().focus(), &w.number);
}

TEST_F(StartupTest, FocusOrderSkipsTheDisabledControls) {
    write_games_list({"Doom"});
    Form1& w = start("1");
    std::vector<forms::Control*> visited;
    for (int step = 0; step < 8; ++step) {
        visited.push_back(w.form().focus());
        w.form().focus_next();
    }
    EXPECT_EQ(visited, (std::vector<forms::Control*>{&w.number, &w.find, &w.text, &w.game, &w.List1,
                                                     &w.Комманда1, &w.err, &w.number}));
}

TEST_F(StartupTest, CountsWithoutComputers) {
    write_games_list({"Doom"});
    for (const char* argument : {"", "abc", "0"}) {
        Form1& w = start(argument);
        EXPECT_TRUE(w.err.items().empty()) << argument;
        EXPECT_TRUE(w.number.items().empty()) << argument;
        EXPECT_EQ(w.lab1.text().substr(0, record_line(" 1").size()), record_line(" 1"));
        EXPECT_FALSE(w.form().ended());
    }
}

TEST_F(StartupTest, AllTwoHundredFiftyFiveComputersAreLookedUp) {
    write_games_list({});
    write_findings(255, {});
    Form1& w = start("255");
    ASSERT_EQ(w.err.items().size(), 254u);
    EXPECT_EQ(w.err.items()[0], "1");
    EXPECT_EQ(w.err.items().back(), "254");
    ASSERT_EQ(w.number.items().size(), 255u);
    EXPECT_EQ(w.number.items().back(), " 255");
}

TEST_F(StartupTest, CountThatIsNoWholeNumberFrom0To255EndsTheProgram) {
    write_games_list({"Doom"});
    for (const char* argument : {"300", "256", "-1", "12.5", "1e400"}) {
        fakes_.message_box.shown.clear();
        Form1& w = start(argument);
        ASSERT_EQ(messages().size(), 1u) << argument;
        EXPECT_TRUE(
            IsCritical(messages()[0], cp1251("Число компьютеров должно быть целым от 0 до 255")));
        EXPECT_TRUE(w.form().ended()) << argument;
        EXPECT_EQ(w.form().exit_status(), 1) << argument;
        EXPECT_TRUE(w.List1.items().empty()) << argument;
    }
}

TEST_F(StartupTest, CountsReadAsLeadingNumbers) {
    write_games_list({"Doom"});
    for (const char* argument : {" 12", "12abc", "1 2", "&HC", "12.0"}) {
        Form1& w = start(argument);
        EXPECT_EQ(w.number.items().size(), 12u) << argument;
        EXPECT_FALSE(w.form().ended()) << argument;
    }
}

TEST_F(StartupTest, MissingGamesListDisablesSearchByNameButNotByNumber) {
    write_findings(7, {"Doom"});
    Form1& w = start("12");

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(IsCritical(messages()[0], cp1251("Нет файла со списком игр")));
    EXPECT_FALSE(w.frame2.enabled());
    EXPECT_FALSE(w.Комманда1.usable());
    w.Комманда1.user_click();
    EXPECT_FALSE(w.form().ended());
    EXPECT_TRUE(w.number.items().empty());
    EXPECT_EQ(w.lab1.text(), "");
    EXPECT_EQ(w.err.items().size(), 11u);

    w.number.user_set_text("7");
    w.number.user_key(13);
    EXPECT_EQ(w.text.items(), (Lines{"Doom"}));
}

TEST_F(StartupTest, EveryLineOfTheGamesListIsARecord) {
    struct Row {
        const char* what;
        std::string bytes;
        Lines listed;
        const char* count;
    };
    const Row rows[] = {
        {"empty list", "", {}, " 0"},
        {"last line empty", "Doom\r\n\r\n", {"Doom", ""}, " 2"},
        {"no final line break", "Doom\r\nQuake", {"Doom", "Quake"}, " 2"},
    };
    for (const Row& row : rows) {
        write_bytes("config-s.zrx", row.bytes);
        Form1& w = start("0");
        EXPECT_EQ(w.List1.items(), row.listed) << row.what;
        EXPECT_EQ(w.lab1.text().substr(0, record_line(row.count).size()), record_line(row.count))
            << row.what;
    }
}

TEST_F(StartupTest, RecordCountIsNotLimitedTo16Bits) {
    write_games_list(Lines(100000, "Doom"));
    Form1& w = start("0");
    EXPECT_EQ(w.List1.items().size(), 100000u);
    EXPECT_EQ(w.lab1.text().substr(0, record_line(" 100000").size()), record_line(" 100000"));
}

TEST_F(StartupTest, UnreadableGamesListIsReportedLikeAMissingOne) {
    ASSERT_TRUE(make_unreadable("config-s.zrx"));
    Form1& w = start("1");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(IsCritical(messages()[0], unreadable_file_message(path_of("config-s.zrx"))));
    EXPECT_TRUE(w.List1.items().empty());
    EXPECT_FALSE(w.frame2.enabled());
}

}  // namespace
}  // namespace zorvan::server::testing
