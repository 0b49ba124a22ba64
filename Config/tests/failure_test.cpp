// Start-up over a games list the editor may not append to or may not read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"

namespace editor_test {
namespace {

using zorvan::cp1251;

class LockedGamesListTest : public EditorTest {
  protected:
    fs::path games_list_file() const { return folder.fs_path("config-s.zrx"); }
    std::string games_list_path() const { return folder.path("config-s.zrx"); }

    // Reading /proc/self/mem from its start fails, though it is a plain file:
    // unreadable even for a user who may read every file.
    bool link_to_unreadable_file() const {
        std::error_code error;
        if (!fs::is_regular_file("/proc/self/mem", error)) return false;
        fs::remove(games_list_file(), error);
        fs::create_symlink("/proc/self/mem", games_list_file(), error);
        return !error;
    }

    void expect_ended_with(const std::string& message) {
        EXPECT_TRUE(window->form().ended());
        EXPECT_EQ(window->form().exit_status(), 1);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, message);
        EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
        EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
        EXPECT_FALSE(fs::exists(folder.fs_path("config-c.zrx")));
    }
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
    if (std::ifstream(games_list_file()) && !link_to_unreadable_file()) {
        GTEST_SKIP() << "this user may read files without read permission (running as root?),"
                        " and the system offers no other unreadable plain file";
    }
    start();
    expect_ended_with(cp1251("Не удалось прочитать файл\r\n") + games_list_path());
}

}  // namespace
}  // namespace editor_test
