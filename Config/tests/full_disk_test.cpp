// Writing records onto a disk that fills up: a 16 KiB tmpfs mounted for the test.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"
#include "zorvan/program_folder.h"

namespace zorvan::config {
namespace {

using zorvan::cp1251;

class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0) {
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        }
        mounted = true;
        write_bytes(disk / "filler", std::string(8 * 1024, 'x'));
    }
    void TearDown() override {
        window.reset();
        if (mounted) umount(disk.c_str());
    }

    std::string disk_folder() const { return folder.path("disk"); }

    TempFolder folder{FolderName::Cyrillic};
    fs::path disk = folder.fs_path("disk");
    bool mounted = false;
    forms::testing::FakeServices fakes;
    std::unique_ptr<Форма1> window;
};

TEST_F(FullDiskTest, AFailedWriteKeepsTheRecordForAnotherTryAndLeavesNoPartOfIt) {
    window = std::make_unique<Форма1>(fakes.services, zorvan::testing::native_of(disk));
    window->form().load();
    ASSERT_FALSE(window->form().ended());

    const std::string path(700, 'p');
    std::string games, scan;
    std::vector<std::string> written;
    for (int record = 0; record < 100 && fakes.message_box.shown.empty(); ++record) {
        const std::string name = "Game " + std::to_string(record) + std::string(500, 'n');
        window->GName.user_set_text(name);
        window->path1.user_set_text(path);
        window->path2.user_set_text(path + "2");
        window->Комманда2.user_click();
        if (!fakes.message_box.shown.empty()) break;
        written.push_back(name);
        games += name + "\r\n";
        scan += name + "\r\n" + path + "\r\n" + path + "2\r\n";
    }
    ASSERT_EQ(fakes.message_box.shown.size(), 1u) << "the disk never filled up";
    const forms::testing::ShownMessage& message = fakes.message_box.shown[0];
    EXPECT_EQ(message.icon, forms::Icon::Critical);
    EXPECT_TRUE(message.text ==
                    cp1251("Не удалось записать в файл\r\n") + disk_folder() + "/config-s.zrx" ||
                message.text ==
                    cp1251("Не удалось записать в файл\r\n") + disk_folder() + "/config-c.zrx")
        << message.text;
    EXPECT_EQ(window->list.items(), written);
    EXPECT_EQ(window->path1.text(), path);
    EXPECT_EQ(window->path2.text(), path + "2");
    EXPECT_EQ(read_bytes(disk / "config-s.zrx"), games);
    EXPECT_EQ(read_bytes(disk / "config-c.zrx"), scan);

    // With room again, the same record goes through.
    fs::remove(disk / "filler");
    const std::string name = window->GName.text();
    window->Комманда2.user_click();
    EXPECT_EQ(fakes.message_box.shown.size(), 1u);
    EXPECT_EQ(window->list.items().back(), name);
    EXPECT_EQ(window->GName.text(), "");
    EXPECT_EQ(read_bytes(disk / "config-s.zrx"), games + name + "\r\n");
    EXPECT_EQ(read_bytes(disk / "config-c.zrx"),
              scan + name + "\r\n" + path + "\r\n" + path + "2\r\n");
}

}  // namespace
}  // namespace zorvan::config
