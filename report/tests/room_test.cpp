#include "room.h"

#include <gtest/gtest.h>

#include <optional>

#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"
#include "zorvan/testing/unreadable_file.h"

namespace zorvan::report {
namespace {

using zorvan::testing::FolderName;
using zorvan::testing::TempFolder;
using zorvan::testing::UnreadableFile;

TEST(Room, ReadsTheGamesListAndEveryFindingsFileThatIsThere) {
    const TempFolder room(FolderName::Cyrillic);
    room.write_lines("config-s.zrx", {"Doom", cp1251("Тетрис")});
    room.write_lines("result1.zrx", {"Doom", cp1251("Тетрис")});
    room.write_lines("result3.zrx", {"Doom"});
    room.make_folder("result2.zrx");  // a folder is no findings file

    const RoomReading reading = read_room(room.native(), 3);
    ASSERT_EQ(reading.problem, RoomReading::Problem::None);
    const Census& census = *reading.census;
    EXPECT_EQ(census.games[0].count, 2);
    EXPECT_EQ(census.games[1].count, 1);
    EXPECT_EQ(census.reported, 2);
    EXPECT_FALSE(census.computers[2].present);
    EXPECT_GT(census.computers[3].modified, 1'600'000'000) << "the file's own time, in seconds";
}

TEST(Room, NamesTheFileItCouldNotRead) {
    const struct {
        const char* name;
        bool games_list;
        bool unreadable_findings;
        RoomReading::Problem problem;
        const char* path;
    } cases[] = {
        {"no games list", false, false, RoomReading::Problem::NoGamesList, "config-s.zrx"},
        {"findings file unreadable", true, true, RoomReading::Problem::Unreadable, "result2.zrx"},
    };
    for (const auto& row : cases) {
        const TempFolder room;
        if (row.games_list) room.write_lines("config-s.zrx", {"Doom"});
        room.write_lines("result1.zrx", {"Doom"});
        room.write_lines("result2.zrx", {"Doom"});
        std::optional<UnreadableFile> unreadable;
        if (row.unreadable_findings) {
            unreadable.emplace(room.fs_path("result2.zrx"));
            ASSERT_TRUE(unreadable->made()) << row.name;
        }
        const RoomReading reading = read_room(room.native(), 2);
        EXPECT_EQ(reading.problem, row.problem) << row.name;
        EXPECT_EQ(reading.path, room.native(row.path)) << row.name;
        EXPECT_FALSE(reading.census) << row.name;
    }
}

}  // namespace
}  // namespace zorvan::report
