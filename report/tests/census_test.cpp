#include "census.h"

#include <gtest/gtest.h>

#include <map>

#include "zorvan/cp1251.h"

namespace zorvan::report {
namespace {

using Lines = std::vector<std::string>;

// A room in memory: the games list and, per present computer, its findings
// lines and modification time.
struct Findings {
    Lines lines;
    std::int64_t modified = 1'000'000;
};

constexpr std::int64_t kMadeAt = 2'000'000;

Census count(const Lines& games, int computer_count, const std::map<int, Findings>& findings,
             std::int64_t made_at = kMadeAt) {
    const std::vector<std::string_view> names(games.begin(), games.end());
    CensusCounter counter(names, computer_count);
    for (const auto& [computer, file] : findings) {
        counter.add_computer(computer, file.modified);
        for (const std::string& line : file.lines) counter.add_line(computer, line);
    }
    return counter.finish(made_at);
}

ComputerSet computers(std::initializer_list<int> numbers) {
    ComputerSet set;
    for (int n : numbers) set.add(n);
    return set;
}

TEST(Census, CountsEachComputerOnceAndMatchesNamesExactly) {
    const std::string igra = cp1251("Игра");
    const Census census = count(
        {"Doom", "doom", "Quake", igra}, 4,
        {{1, {{"Doom", "Doom", igra}}}, {2, {{"doom", "Doom "}}}, {4, {{"Doom", cp1251("игра")}}}});
    ASSERT_EQ(census.games.size(), 4u);
    EXPECT_EQ(census.games[0].computers, computers({1, 4}));
    EXPECT_EQ(census.games[0].count, 2) << "a name twice in one file counts the computer once";
    EXPECT_EQ(census.games[1].computers, computers({2}));
    EXPECT_EQ(census.games[2].count, 0) << "a game in no findings file";
    EXPECT_EQ(census.games[3].computers, computers({1})) << "Cyrillic letter case counts";
    EXPECT_EQ(census.reported, 3);
    EXPECT_EQ(census.missing(), 1);
    EXPECT_FALSE(census.computers[3].present);
    EXPECT_EQ(census.computers[1].games_listed, 2);
    EXPECT_EQ(census.computers[2].games_listed, 2);
}

TEST(Census, ListsFindingsNamesTheGamesListLacksApart) {
    const Census census =
        count({"Doom"}, 3, {{1, {{"Doom II", "Doom"}}}, {3, {{"Doom II", "Doom II", "Old"}}}});
    ASSERT_EQ(census.strays.size(), 2u);
    EXPECT_EQ(census.strays[0].name, "Doom II");
    EXPECT_EQ(census.strays[0].computers, computers({1, 3}));
    EXPECT_EQ(census.strays[1].name, "Old");
    EXPECT_EQ(census.strays[1].count, 1);
    EXPECT_EQ(census.computers[3].games_listed, 2) << "names not in the list count too";
}

TEST(Census, AnEmptyNameIsANameLikeAnyOther) {
    const Census listed = count({"", "A"}, 2, {{1, {{"", ""}}}, {2, {{"A"}}}});
    EXPECT_EQ(listed.games[0].computers, computers({1}));
    EXPECT_TRUE(listed.strays.empty());

    const Census unlisted = count({"A"}, 1, {{1, {{""}}}});
    ASSERT_EQ(unlisted.strays.size(), 1u);
    EXPECT_EQ(unlisted.strays[0].name, "");
}

TEST(Census, AGameListedTwiceShowsTheSameComputersInBothRows) {
    const Census census = count({"A", "B", "A"}, 2, {{1, {{"A"}}}, {2, {{"A", "B"}}}});
    EXPECT_EQ(census.games[0].computers, computers({1, 2}));
    EXPECT_EQ(census.games[2].computers, computers({1, 2}));
    EXPECT_EQ(census.games[2].name, "A");
}

TEST(Census, SortsByShareWithTiesInListOrder) {
    const Census census = count({"none", "one", "two", "also one"}, 2,
                                {{1, {{"one", "two", "also one"}}}, {2, {{"two"}}}});
    EXPECT_EQ(census.by_share, (std::vector<std::size_t>{2, 1, 3, 0}));
}

TEST(Census, NoComputers) {
    const Census census = count({"Doom"}, 0, {});
    EXPECT_EQ(census.reported, 0);
    EXPECT_EQ(census.missing(), 0);
    EXPECT_EQ(census.games[0].count, 0);
    EXPECT_EQ(census.computers.size(), 1u);
}

TEST(Census, OldDataIsMoreThanADayOlderThanTheNewestFindings) {
    const std::int64_t newest = kMadeAt;
    const Census census = count({"A"}, 4,
                                {{1, {{}, newest}},
                                 {2, {{}, newest - kStaleAfterSeconds}},
                                 {3, {{}, newest - kStaleAfterSeconds - 1}}});
    EXPECT_FALSE(census.computers[1].stale);
    EXPECT_FALSE(census.computers[2].stale) << "exactly a day is not more than a day";
    EXPECT_TRUE(census.computers[3].stale);
    EXPECT_FALSE(census.computers[4].stale) << "a missing computer is missing, not stale";
    EXPECT_EQ(census.stale, 1);
}

TEST(Census, AFileDatedAheadOfTheReportIsNotTheNewest) {
    const std::int64_t year = 365 * kStaleAfterSeconds;
    const struct {
        const char* name;
        std::int64_t first_file;  // computer 1's file, against the report's clock
        bool clock_ahead;
        bool third_stale;  // computer 3's file, 23.5 hours before the report
    } cases[] = {
        {"a year ahead", year, true, false},
        {"just over an hour ahead", kClockAheadAfterSeconds + 1, true, false},
        {"exactly an hour ahead: the newest file", kClockAheadAfterSeconds, false, true},
        {"a little before the report", -10, false, false},
    };
    for (const auto& row : cases) {
        const Census census = count({"A"}, 3,
                                    {{1, {{"A"}, kMadeAt + row.first_file}},
                                     {2, {{"A"}, kMadeAt}},
                                     {3, {{}, kMadeAt - kStaleAfterSeconds + 1800}}});
        EXPECT_EQ(census.computers[1].clock_ahead, row.clock_ahead) << row.name;
        EXPECT_EQ(census.clock_ahead, row.clock_ahead ? 1 : 0) << row.name;
        EXPECT_FALSE(census.computers[1].stale || census.computers[2].stale) << row.name;
        EXPECT_EQ(census.computers[3].stale, row.third_stale) << row.name;
        EXPECT_EQ(census.reported, 3) << row.name;
        EXPECT_EQ(census.games[0].count, 2) << row.name << ": its findings still count";
    }
}

TEST(Census, OnlyFilesAheadOfTheClockLeaveNoneStale) {
    const Census census = count({"A"}, 2, {{1, {{}, kMadeAt + 7200}}, {2, {{}, kMadeAt + 9000}}});
    EXPECT_EQ(census.clock_ahead, 2);
    EXPECT_EQ(census.stale, 0);
}

}  // namespace
}  // namespace zorvan::report
