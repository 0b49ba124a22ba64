// The editor's two lists appended to: what is there is kept, each record is on
// the disk and readable as soon as it is appended, and a failure of the system
// cuts both lists back to their length before the record.
#include "zorvan/appended_list.h"

#include <gtest/gtest.h>

#include <string>

#include "zorvan/testing/failing_call.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan {
namespace {

using testing::FailingCall;
using testing::SystemCall;
using testing::TempFolder;

const ScanEntry kDoom{"Doom", "C:\\doom\\doom.exe", "D:\\doom\\doom.exe"};
const std::string kDoomEntry = "Doom\r\nC:\\doom\\doom.exe\r\nD:\\doom\\doom.exe\r\n";

// Both lists in a fresh folder.
struct Lists {
    bool open() {
        return games.open(folder.native("games.zrx")) && scan.open(folder.native("scan.zrx"));
    }

    TempFolder folder;
    AppendedList games, scan;
};

TEST(AppendedList, ARecordGoesAfterWhatIsThereAndIsReadableAtOnce) {
    struct Row {
        const char* name;
        const char* before;  // nullptr: no list yet
        const char* after;   // the games list with the record
    };
    const Row rows[] = {
        {"no list yet", nullptr, "Doom\r\n"},
        {"an empty list", "", "Doom\r\n"},
        {"a list of whole lines", "Quake\r\n", "Quake\r\nDoom\r\n"},
        {"a last line left open", "Quake", "Quake\r\nDoom\r\n"},
        {"a LF alone, which ends no line", "Quake\n", "Quake\n\r\nDoom\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Lists lists;
        if (row.before) lists.folder.write("games.zrx", row.before);
        ASSERT_TRUE(lists.open());
        EXPECT_EQ(append_record(lists.games, lists.scan, kDoom), nullptr);
        // Read by another while both are still open.
        EXPECT_EQ(lists.folder.read("games.zrx"), row.after);
        EXPECT_EQ(lists.folder.read("scan.zrx"), kDoomEntry);
    }
}

TEST(AppendedList, ARefusedListIsNotOpened) {
    Lists lists;
    lists.folder.write("games.zrx", "Quake\r\n");
    {
        FailingCall refused(SystemCall::Open, lists.folder.native("games.zrx"));
        EXPECT_FALSE(lists.games.open(lists.folder.native("games.zrx")));
        EXPECT_GE(refused.failures(), 1);
    }
    EXPECT_EQ(lists.folder.read("games.zrx"), "Quake\r\n");
}

// The games list is synced first, then the scan list: sparing one sync fails
// the scan list after the games list already holds the record.
TEST(AppendedList, AFailedSyncCutsBothListsBackForAnotherTry) {
    struct Row {
        const char* name;
        int spared_syncs;
        bool scan_list_fails;
    };
    for (const Row& row : {Row{"the games list", 0, false}, Row{"the scan list", 1, true}}) {
        SCOPED_TRACE(row.name);
        Lists lists;
        lists.folder.write("games.zrx", "Quake");
        lists.folder.write("scan.zrx", "Quake\r\nC:\\q.exe\r\n\r\n");
        ASSERT_TRUE(lists.open());
        {
            FailingCall failing(SystemCall::Sync, row.spared_syncs);
            const AppendedList* failed = append_record(lists.games, lists.scan, kDoom);
            EXPECT_EQ(failed, row.scan_list_fails ? &lists.scan : &lists.games);
            EXPECT_GE(failing.failures(), 1);
        }
        EXPECT_EQ(lists.folder.read("games.zrx"), "Quake");
        EXPECT_EQ(lists.folder.read("scan.zrx"), "Quake\r\nC:\\q.exe\r\n\r\n");

        EXPECT_EQ(append_record(lists.games, lists.scan, kDoom), nullptr);
        EXPECT_EQ(lists.folder.read("games.zrx"), "Quake\r\nDoom\r\n");
        EXPECT_EQ(lists.folder.read("scan.zrx"), "Quake\r\nC:\\q.exe\r\n\r\n" + kDoomEntry);
    }
}

}  // namespace
}  // namespace zorvan
