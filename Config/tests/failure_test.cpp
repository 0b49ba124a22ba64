// Start-up over a games list the editor may not append to or may not read,
// and a record the system fails to store.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/failing_call.h"
#include "zorvan/testing/memory_limit.h"
#include "zorvan/testing/unreadable_file.h"

namespace editor_test {
namespace {

using zorvan::cp1251;
using zorvan::testing::FailingCall;
using zorvan::testing::SystemCall;

class LockedGamesListTest : public EditorTest {
  protected:
    fs::path games_list_file() const { return folder.fs_path("config-s.zrx"); }
    std::string games_list_path() const { return folder.path("config-s.zrx"); }

    void expect_ended_with(const std::string& message) {
        EXPECT_TRUE(window->form().ended());
        EXPECT_EQ(window->form().exit_status(), 1);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, message);
        EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
        EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
        EXPECT_FALSE(fs::exists(folder.fs_path("config-c.zrx")));
    }

    std::optional<zorvan::testing::UnreadableFile> unreadable;
};

// The system refuses to append to a read-only file; through the seam it does
// so for any user, root and Wine run as root included.
TEST_F(LockedGamesListTest, AReadOnlyGamesListEndsTheProgramUnchanged) {
    write_bytes(games_list_file(), "Doom\r\n");
    FailingCall read_only(SystemCall::Open, zorvan::testing::native_of(games_list_file()));
    start();
    expect_ended_with(cp1251("Не удалось открыть файл для записи\r\n") + games_list_path());
    EXPECT_EQ(games_list(), "Doom\r\n");
}

TEST_F(LockedGamesListTest, AnUnreadableGamesListEndsTheProgram) {
    write_bytes(games_list_file(), "Doom\r\n");
    fs::permissions(games_list_file(), fs::perms::owner_write);
    // A user who may read every file (root) is given a file no one can read.
    if (std::ifstream(games_list_file())) {
        unreadable.emplace(games_list_file());
        ASSERT_TRUE(unreadable->made());
    }
    start();
    expect_ended_with(cp1251("Не удалось прочитать файл\r\n") + games_list_path());
}

// A line too long for the memory left (hundreds of megabytes against a small
// address space) is a games list that cannot be read, not a crash.
TEST_F(LockedGamesListTest, AGamesListTooLargeForTheMemoryEndsTheProgramUnchanged) {
    const std::string bytes = "Doom\r\n" + std::string(2 * 1024 * 1024, 'x') + "\r\n";
    write_bytes(games_list_file(), bytes);
    {
        zorvan::testing::MemoryLimit no_room_for_the_line(1024 * 1024);
        start();
    }
    expect_ended_with(cp1251("Не удалось прочитать файл\r\n") + games_list_path());
    EXPECT_TRUE(window->list.items().empty());
    EXPECT_EQ(games_list(), bytes);
}

// The games list takes the record and the scan list's sync fails (a full
// disk): reported, both lists cut back, the boxes keep the record to try again.
TEST_F(EditorTest, ARecordTheSystemFailsToStoreLeavesBothListsAsTheyWere) {
    write_bytes(folder.fs_path("config-s.zrx"), "Old\r\n");
    write_bytes(folder.fs_path("config-c.zrx"), "Old\r\nC:\\old.exe\r\n\r\n");
    Форма1& editor = start();
    type_record("Doom", "C:\\doom.exe", "");
    {
        FailingCall failing(SystemCall::Sync, 1);
        editor.Комманда2.user_click();
        EXPECT_GE(failing.failures(), 1);
    }
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
              cp1251("Не удалось записать в файл\r\n") + folder.path("config-c.zrx"));
    EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
    EXPECT_EQ(games_list(), "Old\r\n");
    EXPECT_EQ(scan_list(), "Old\r\nC:\\old.exe\r\n\r\n");
    EXPECT_EQ(editor.list.items(), std::vector<std::string>{"Old"});
    EXPECT_EQ(editor.GName.text(), "Doom");
    EXPECT_EQ(editor.path1.text(), "C:\\doom.exe");

    editor.Комманда2.user_click();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(games_list(), "Old\r\nDoom\r\n");
    EXPECT_EQ(scan_list(), "Old\r\nC:\\old.exe\r\n\r\nDoom\r\nC:\\doom.exe\r\n\r\n");
}

}  // namespace
}  // namespace editor_test
