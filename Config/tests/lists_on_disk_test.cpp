// The two lists as they stand on the disk: only plain files are taken, and a
// record goes where each list's path leads at that moment, or is refused.
// Never is a record listed that is not in both files at their paths.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"

namespace zorvan::config {
namespace {

using Items = std::vector<std::string>;
using zorvan::cp1251;

// What is put at a list's path: a link to the null device, or a FIFO that a
// reader holds open (so that opening it for writing would not fail by itself).
class NoPlainFile {
  public:
    enum class Kind { NullDeviceLink, FifoWithReader };
    NoPlainFile(Kind kind, const fs::path& path) {
        fs::remove(path);
        if (kind == Kind::NullDeviceLink) {
            fs::create_symlink("/dev/null", path);
            return;
        }
        EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        reader_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(reader_, 0);
    }
    ~NoPlainFile() {
        if (reader_ >= 0) close(reader_);
    }
    NoPlainFile(const NoPlainFile&) = delete;
    NoPlainFile& operator=(const NoPlainFile&) = delete;

  private:
    int reader_ = -1;
};

struct NoPlainFileRow {
    const char* name;
    const char* list;
    NoPlainFile::Kind kind;
};
const NoPlainFileRow kNoPlainFiles[] = {
    {"games list linked to /dev/null", "config-s.zrx", NoPlainFile::Kind::NullDeviceLink},
    {"scan list linked to /dev/null", "config-c.zrx", NoPlainFile::Kind::NullDeviceLink},
    {"games list a FIFO", "config-s.zrx", NoPlainFile::Kind::FifoWithReader},
    {"scan list a FIFO", "config-c.zrx", NoPlainFile::Kind::FifoWithReader},
};

TEST_F(EditorTest, AListThatIsNoPlainFileAtStartUpEndsTheProgram) {
    for (const NoPlainFileRow& row : kNoPlainFiles) {
        SCOPED_TRACE(row.name);
        fakes.message_box.shown.clear();
        const NoPlainFile in_place(row.kind, folder.fs_path(row.list));
        start();
        EXPECT_TRUE(window->form().ended());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text,
                  cp1251("Не удалось открыть файл для записи\r\n") + folder.path(row.list));
        window.reset();
        fs::remove(folder.fs_path(row.list));
    }
}

TEST_F(EditorTest, AListReplacedByNoPlainFileRefusesTheRecord) {
    for (const NoPlainFileRow& row : kNoPlainFiles) {
        SCOPED_TRACE(row.name);
        fakes.message_box.shown.clear();
        write_bytes(folder.fs_path("config-s.zrx"), "Old\r\n");
        write_bytes(folder.fs_path("config-c.zrx"), "Old\r\nC:\\old.exe\r\n\r\n");
        Форма1& editor = start();
        const NoPlainFile in_place(row.kind, folder.fs_path(row.list));
        type_record("Doom", "C:\\doom.exe", "");
        editor.Комманда2.user_click();

        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text,
                  cp1251("Не удалось записать в файл\r\n") + folder.path(row.list));
        EXPECT_EQ(editor.list.items(), Items{"Old"});
        EXPECT_EQ(editor.GName.text(), "Doom") << "the record is kept for another try";
        // The other list stays as it was: no half record.
        if (row.list == std::string("config-c.zrx")) {
            EXPECT_EQ(games_list(), "Old\r\n");
        } else {
            EXPECT_EQ(scan_list(), "Old\r\nC:\\old.exe\r\n\r\n");
        }
        window.reset();
        fs::remove(folder.fs_path(row.list));
    }
}

TEST_F(EditorTest, AListRemovedOrRenamedOverGetsTheRecordAtItsPath) {
    struct Row {
        const char* name;
        std::function<void(const TempFolder&)> change;
        std::string games, scan;  // the lists at their paths afterwards
    };
    const Row rows[] = {
        {"games list removed", [](const TempFolder& f) { fs::remove(f.fs_path("config-s.zrx")); },
         "Quake\r\n", "Doom\r\nC:\\doom.exe\r\n\r\nQuake\r\nC:\\quake.exe\r\n\r\n"},
        {"scan list renamed over",
         [](const TempFolder& f) {
             write_bytes(f.fs_path("copy.zrx"), "Copy\r\nC:\\copy.exe\r\n\r\n");
             fs::rename(f.fs_path("copy.zrx"), f.fs_path("config-c.zrx"));
         },
         "Doom\r\nQuake\r\n", "Copy\r\nC:\\copy.exe\r\n\r\nQuake\r\nC:\\quake.exe\r\n\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(folder.fs_path("config-s.zrx"));
        fs::remove(folder.fs_path("config-c.zrx"));
        Форма1& editor = start();
        type_record("Doom", "C:\\doom.exe", "");
        editor.Комманда2.user_click();
        row.change(folder);
        type_record("Quake", "C:\\quake.exe", "");
        editor.Комманда2.user_click();

        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(editor.list.items(), (Items{"Doom", "Quake"}));
        EXPECT_EQ(games_list(), row.games);
        EXPECT_EQ(scan_list(), row.scan);
        window.reset();
    }
}

}  // namespace
}  // namespace zorvan::config
