// Writing a record: the bytes appended to both lists, and the records refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"

namespace editor_test {
namespace {

using forms::Unstorable;
using Items = std::vector<std::string>;
using zorvan::cp1251;

const std::string kDoom = "C:\\Games\\Doom\\doom.exe";

TEST_F(EditorTest, SamePathTwiceStoresAnEmptySecondPath) {
    Форма1& editor = start();
    editor.number.user_set_text("1");
    editor.simbol.user_set_text("D");
    type_record("Doom", kDoom, kDoom);
    editor.Комманда2.user_click();

    EXPECT_EQ(games_list(), "Doom\r\n");
    EXPECT_EQ(scan_list(), "Doom\r\n" + kDoom + "\r\n\r\n");
    EXPECT_EQ(editor.list.items(), Items{"Doom"});
    EXPECT_EQ(editor.GName.text(), "");
    EXPECT_EQ(editor.path1.text(), "");
    EXPECT_EQ(editor.path2.text(), "");
    EXPECT_EQ(editor.number.text(), "1") << "one replacement rule serves a series of records";
    EXPECT_EQ(editor.simbol.text(), "D");
    EXPECT_TRUE(messages().empty());
}

TEST_F(EditorTest, RecordsAreAppendedAfterTheExistingOnesInWritingOrder) {
    write_bytes(folder.fs_path("config-s.zrx"), "Old\r\n");
    write_bytes(folder.fs_path("config-c.zrx"), "Old\r\nC:\\old.exe\r\n\r\n");
    Форма1& editor = start();
    const std::string quake = cp1251("Квейк"), quake_path = cp1251("C:\\Игры\\quake.bat");
    type_record(quake, quake_path, "D:\\quake.bat");
    editor.Комманда2.user_click();
    type_record("Doom", "", "");  // an empty first path is written like any other
    editor.Комманда2.user_click();
    type_record("Doom", kDoom, "");  // and so is a name already listed
    editor.Комманда2.user_click();

    // Read while the editor still runs: every record is on the disk once written.
    EXPECT_EQ(games_list(), "Old\r\n" + quake + "\r\nDoom\r\nDoom\r\n");
    EXPECT_EQ(scan_list(), "Old\r\nC:\\old.exe\r\n\r\n" + quake + "\r\n" + quake_path +
                               "\r\nD:\\quake.bat\r\nDoom\r\n\r\n\r\nDoom\r\n" + kDoom +
                               "\r\n\r\n");
    EXPECT_EQ(editor.list.items(), (Items{"Old", quake, "Doom", "Doom"}));
}

// Lists saved by hand: a last line left open is ended with CR LF before the
// record, so the record neither joins it nor shifts the scan list's entries.
TEST_F(EditorTest, ARecordStartsOnALineOfItsOwnWhateverEndsTheLists) {
    struct Row {
        const char* name;
        std::string end;    // what each list ends with
        std::string ended;  // that end once a record may follow
    };
    const Row rows[] = {
        {"no line end", "", "\r\n"},
        {"a lone LF, which stays inside the line", "\n", "\n\r\n"},
        {"a lone CR", "\r", "\r"},
        {"CR LF", "\r\n", "\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        write_bytes(folder.fs_path("config-s.zrx"), "Doom\r\nQuake" + row.end);
        write_bytes(folder.fs_path("config-c.zrx"), "Quake\r\nC:\\q.exe\r\nD:\\q.exe" + row.end);
        Форма1& editor = start();
        type_record("New", "C:\\new.exe", "");
        editor.Комманда2.user_click();
        type_record("Next", "C:\\next.exe", "");
        editor.Комманда2.user_click();

        EXPECT_EQ(games_list(), "Doom\r\nQuake" + row.ended + "New\r\nNext\r\n");
        EXPECT_EQ(scan_list(), "Quake\r\nC:\\q.exe\r\nD:\\q.exe" + row.ended +
                                   "New\r\nC:\\new.exe\r\n\r\nNext\r\nC:\\next.exe\r\n\r\n");
        EXPECT_TRUE(messages().empty());
        window.reset();
    }
}

TEST_F(EditorTest, AnEmptyNameWritesNothingAndKeepsThePaths) {
    Форма1& editor = start();
    type_record("", kDoom, "D:\\doom.exe");
    editor.Комманда2.user_click();
    EXPECT_EQ(games_list(), "");
    EXPECT_EQ(scan_list(), "");
    EXPECT_TRUE(editor.list.items().empty());
    EXPECT_EQ(editor.path1.text(), kDoom);
    EXPECT_EQ(editor.path2.text(), "D:\\doom.exe");
    EXPECT_TRUE(messages().empty());
}

// A line break would split the record over the wrong lines; a character the
// code page cannot hold would be stored as '?'.
TEST_F(EditorTest, ARecordHoldingALineBreakOrAnUnstorableCharacterIsRefused) {
    struct Row {
        const char* box;
        std::string text;
        Unstorable unstorable;
        const char* message;
    };
    const Row rows[] = {
        {"GName", "Doom\r\nII", Unstorable::No, "Поле «Название» содержит перевод строки"},
        {"GName", "Doom?", Unstorable::Yes,
         "Поле «Название» содержит символ, который нельзя сохранить"},
        {"path1", "C:\\doom\n.exe", Unstorable::No, "Поле «Путь №1» содержит перевод строки"},
        {"path1", "C:\\?.exe", Unstorable::Yes,
         "Поле «Путь №1» содержит символ, который нельзя сохранить"},
        {"path2", "D:\\doom.exe\r", Unstorable::No, "Поле «Путь №2» содержит перевод строки"},
        {"path2", "D:\\?.exe", Unstorable::Yes,
         "Поле «Путь №2» содержит символ, который нельзя сохранить"},
    };
    Форма1& editor = start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        fakes.message_box.shown.clear();
        type_record("Doom", kDoom, "D:\\doom.exe");
        forms::Control& box = *editor.form().find(row.box);
        box.user_set_text(row.text, row.unstorable);
        editor.Комманда2.user_click();

        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text, cp1251(row.message));
        EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
        EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
        EXPECT_EQ(box.text(), row.text);
        EXPECT_EQ(games_list(), "");
        EXPECT_EQ(scan_list(), "");
        EXPECT_TRUE(editor.list.items().empty());
    }
}

}  // namespace
}  // namespace editor_test
