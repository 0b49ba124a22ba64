// The catalogue editor's real window: a record typed into its boxes and
// written with its button reaches both files and the records list.
#include <memory>

#include "Config/form1.h"
#include "forms/testing/fakes.h"
#include "shown_window.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using zorvan::cp1251;
using zorvan::config::Форма1;
using zorvan::testing::FolderName;
using zorvan::testing::TempFolder;

class EditorWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.write("config-s.zrx", games_list);
        folder.write("config-c.zrx", scan_list);
        editor = std::make_unique<Форма1>(fakes.services, folder.native());
        window = std::make_unique<ShownWindow>(editor->form());
        if (!window->shown()) GTEST_SKIP() << "Wine cannot make windows here (no X display?)";
    }

    void write_record() { SendMessageW(window->of(editor->Комманда2), BM_CLICK, 0, 0); }

    std::string games_list = "Quake\r\n";
    std::string scan_list;
    OneWindowAtATime turn;
    TempFolder folder{FolderName::Cyrillic};
    forms::testing::FakeServices fakes;
    std::unique_ptr<Форма1> editor;  // after the folder: closes its two lists before it goes
    std::unique_ptr<ShownWindow> window;
};

TEST_F(EditorWindowTest, TypedRecordIsAppendedToBothListsAndShown) {
    Форма1& w = *editor;
    for (const auto& control : w.form().controls()) {
        EXPECT_EQ(misplacement(*window, *control), "");
    }
    EXPECT_EQ(text_of(window->handle()), "Zorvan-Configuration");
    EXPECT_EQ(text_of(window->of(w.Метка3)), cp1251("Заменить символ №"));
    EXPECT_EQ(list_entries(window->of(w.list)), (Lines{"Quake"}));
    EXPECT_EQ(GetFocus(), window->of(w.GName));

    window->type(w.GName, L"\x0422\x0435\x0442\x0440\x0438\x0441");  // Тетрис
    window->type(w.path1, L"C:\\Games\\tetris.exe");
    window->type(w.path2, L"D:\\Games\\tetris.exe");
    write_record();

    const std::string tetris = cp1251("Тетрис");
    EXPECT_EQ(folder.read("config-s.zrx"), "Quake\r\n" + tetris + "\r\n");
    EXPECT_EQ(folder.read("config-c.zrx"),
              tetris + "\r\nC:\\Games\\tetris.exe\r\nD:\\Games\\tetris.exe\r\n");
    EXPECT_EQ(list_entries(window->of(w.list)), (Lines{"Quake", tetris}));
    for (const forms::Control* box : {&w.GName, &w.path1, &w.path2}) {
        EXPECT_EQ(text_of(window->of(*box)), "") << box->name();
    }
}

TEST_F(EditorWindowTest, TypedCharacterTheFilesCannotHoldRefusesTheRecord) {
    Форма1& w = *editor;
    window->type(w.GName, L"Go \x56f4\x68cb");  // 围棋
    window->type(w.path1, L"C:\\go.exe");
    write_record();

    ASSERT_EQ(fakes.message_box.shown.size(), 1u);
    EXPECT_EQ(fakes.message_box.shown[0].text,
              cp1251("Поле «Название» содержит символ, который нельзя сохранить"));
    EXPECT_EQ(folder.read("config-s.zrx"), "Quake\r\n");
    EXPECT_EQ(folder.read("config-c.zrx"), "");
    EXPECT_EQ(list_entries(window->of(w.list)), (Lines{"Quake"}));
    EXPECT_EQ(text_of(window->of(w.path1)), "C:\\go.exe") << "the typed record stays for mending";
}

// A path too long for its box, picked with "Обзор...": both path boxes show
// its end with the caret after it, the file name in view, as on Linux.
TEST_F(EditorWindowTest, BrowsedLongPathShowsItsEndInBothBoxes) {
    Форма1& w = *editor;
    window->type(w.number, L"1");
    window->type(w.simbol, L"D");
    const std::string path = "C:\\Games\\" + std::string(80, 'x') + "\\doom.exe";
    fakes.file_dialog.answers = {forms::FileChoice(path)};
    SendMessageW(window->of(w.Комманда1), BM_CLICK, 0, 0);
    window->pump();

    for (const forms::Control* box : {&w.path1, &w.path2}) {
        HWND edit = window->of(*box);
        ASSERT_EQ(text_of(edit).size(), path.size()) << box->name();
        const auto length = static_cast<DWORD>(path.size());
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, length) << box->name();
        EXPECT_EQ(end, length) << box->name();
        RECT inside{};
        GetClientRect(edit, &inside);
        const auto left_of = [edit](DWORD character) {
            return static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, character, 0)));
        };
        EXPECT_LT(left_of(0), 0) << box->name() << ": the drive is out of view";
        EXPECT_GE(left_of(length - 1), 0) << box->name() << ": the file name is in view";
        EXPECT_LT(left_of(length - 1), inside.right) << box->name();
    }
    EXPECT_EQ(text_of(window->of(w.path2))[0], 'D');
}

// Both lists saved by hand in Notepad, their last lines left open.
class EditorOnHandSavedListsTest : public EditorWindowTest {
  protected:
    EditorOnHandSavedListsTest() {
        games_list = "Doom\r\nQuake";
        scan_list = "Quake\r\nC:\\q.exe\r\nD:\\q.exe";
    }
};

TEST_F(EditorOnHandSavedListsTest, RecordIsWrittenOnLinesOfItsOwn) {
    Форма1& w = *editor;
    window->type(w.GName, L"Hexen");
    window->type(w.path1, L"C:\\hexen.exe");
    write_record();

    EXPECT_EQ(folder.read("config-s.zrx"), "Doom\r\nQuake\r\nHexen\r\n");
    EXPECT_EQ(folder.read("config-c.zrx"),
              "Quake\r\nC:\\q.exe\r\nD:\\q.exe\r\nHexen\r\nC:\\hexen.exe\r\n\r\n");
    EXPECT_EQ(list_entries(window->of(w.list)), (Lines{"Doom", "Quake", "Hexen"}));
    EXPECT_TRUE(fakes.message_box.shown.empty());
}

}  // namespace
}  // namespace zorvan::program_tests
