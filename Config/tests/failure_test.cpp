// Start-up over a games list the editor may not append to or may not read.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/memory_limit.h"
#include "zorvan/testing/unreadable_file.h"

namespace zorvan::config {
namespace {

using zorvan::cp1251;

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

TEST_F(LockedGamesListTest, AReadOnlyGamesListEndsTheProgramUnchanged) {
    write_bytes(games_list_file(), "Doom\r\n");
    fs::permissions(games_list_file(), fs::perms::owner_read | fs::perms::group_read);
    if (std::ofstream(games_list_file(), std::ios::app)) {
        GTEST_SKIP() << "this user may write read-only files (running as root?)";
    }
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

}  // namespace
}  // namespace zorvan::config
