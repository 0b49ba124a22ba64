// The editor's window on screen: a record typed and browsed for as the
// operator would reaches both files and the records list on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/form1.h"
#include "fl_headers.h"
#include "forms/testing/fakes.h"
#include "on_screen.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using forms::fltk::testing::missing_screen_tool;
using forms::fltk::testing::ShownForm;
using forms::fltk::testing::wait_until;
using zorvan::cp1251;
using Lines = std::vector<std::string>;

class EditorWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = missing_screen_tool();
        if (!missing.empty()) GTEST_SKIP() << missing;
        room.write("config-s.zrx", games_list);
        room.write("config-c.zrx", scan_list);
        editor = std::make_unique<zorvan::config::Форма1>(fakes.services, room.native());
        editor->form().load();
        screen = std::make_unique<ShownForm>(editor->form());
        ASSERT_TRUE(screen->ready());
    }

    std::string games_list = cp1251("Тетрис\r\n");
    std::string scan_list = cp1251("Тетрис\r\n/games/tetris.exe\r\n\r\n");
    zorvan::testing::TempFolder room;
    forms::testing::FakeServices fakes;
    std::unique_ptr<zorvan::config::Форма1> editor;  // holds both files open
    std::unique_ptr<ShownForm> screen;
};

TEST_F(EditorWindowTest, TypedAndBrowsedRecordReachesTheFilesAndTheList) {
    EXPECT_EQ(screen->entries(editor->list), (Lines{"Тетрис"}));
    const std::string games_list = room.read("config-s.zrx");
    const std::string scan_list = room.read("config-c.zrx");

    // The focus starts in GName; Tab leads to number, then simbol.
    screen->type("Doom");
    screen->keys("Tab");
    screen->type("2");
    screen->keys("Tab");
    screen->type("D");
    ASSERT_TRUE(wait_until([&] { return editor->simbol.text() == "D"; }));
    EXPECT_EQ(editor->GName.text(), "Doom");
    EXPECT_EQ(editor->number.text(), "2");

    fakes.file_dialog.answers = {"/C/doom.exe"};
    screen->click(editor->Комманда1, 10, 10);
    ASSERT_TRUE(wait_until([&] { return !editor->path2.text().empty(); }));
    EXPECT_EQ(screen->value(editor->path1), "/C/doom.exe");
    EXPECT_EQ(screen->value(editor->path2), "/D/doom.exe");

    screen->click(editor->Комманда2, 10, 10);
    ASSERT_TRUE(wait_until([&] { return editor->list.items().size() == 2; }));
    EXPECT_EQ(screen->entries(editor->list), (Lines{"Тетрис", "Doom"}));
    EXPECT_EQ(room.read("config-s.zrx"), games_list + "Doom\r\n");
    EXPECT_EQ(room.read("config-c.zrx"), scan_list + "Doom\r\n/C/doom.exe\r\n/D/doom.exe\r\n");
    // The record's boxes are emptied for the next one; the rule stays.
    EXPECT_EQ(screen->value(editor->GName), "");
    EXPECT_EQ(screen->value(editor->path1), "");
    EXPECT_EQ(screen->value(editor->path2), "");
    EXPECT_EQ(screen->value(editor->number), "2");
    EXPECT_EQ(screen->value(editor->simbol), "D");
    EXPECT_TRUE(fakes.message_box.shown.empty());
}

// Both lists saved by hand with their last lines open (no CR LF after them).
class EditorOnHandSavedListsTest : public EditorWindowTest {
  protected:
    EditorOnHandSavedListsTest() {
        games_list = "Doom\r\nQuake";
        scan_list = "Quake\r\n/C/q.exe\r\n/D/q.exe";
    }
};

TEST_F(EditorOnHandSavedListsTest, RecordIsWrittenOnLinesOfItsOwn) {
    screen->type("Hexen");
    fakes.file_dialog.answers = {"/C/hexen.exe"};
    screen->click(editor->Комманда1, 10, 10);
    ASSERT_TRUE(wait_until([&] { return editor->path1.text() == "/C/hexen.exe"; }));
    screen->click(editor->Комманда2, 10, 10);
    ASSERT_TRUE(wait_until([&] { return editor->list.items().size() == 3; }));

    EXPECT_EQ(screen->entries(editor->list), (Lines{"Doom", "Quake", "Hexen"}));
    EXPECT_EQ(room.read("config-s.zrx"), "Doom\r\nQuake\r\nHexen\r\n");
    EXPECT_EQ(room.read("config-c.zrx"),
              "Quake\r\n/C/q.exe\r\n/D/q.exe\r\nHexen\r\n/C/hexen.exe\r\n\r\n");
    EXPECT_TRUE(fakes.message_box.shown.empty());
}

}  // namespace
}  // namespace zorvan::program_tests
