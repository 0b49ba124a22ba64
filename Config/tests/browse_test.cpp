// Browsing for the first path and deriving the second one from it.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"

namespace zorvan::config {
namespace {

TEST(SecondPath, ReplacesTheCharacterAtTheGivenPositionOrKeepsThePath) {
    const std::string doom = "C:\\Games\\Doom\\doom.exe";  // 22 characters
    struct Row {
        const char* name;
        std::string path, number, simbol, expected;
    };
    const Row rows[] = {
        {"drive letter", doom, "1", "D", "D:\\Games\\Doom\\doom.exe"},
        {"longer replacement", doom, "1", "DE", "DE:\\Games\\Doom\\doom.exe"},
        {"blank before the number", doom, " 2", "D", "CD\\Games\\Doom\\doom.exe"},
        {"last character", doom, "22", "D", "C:\\Games\\Doom\\doom.exD"},
        {"beyond the end", doom, "23", "D", doom},
        {"position 0", doom, "0", "D", doom},
        {"no number", doom, "", "D", doom},
        {"number without digits", doom, "abc", "D", doom},
        {"no replacement", doom, "1", "", doom},
        {"huge number", doom, "1e400", "D", doom},
        {"huge negative number", doom, "-1e300", "D", doom},
        {"one-character path", "x", "1", "y", "y"},
        {"no path", "", "1", "D", ""},
        {"no path, half position", "", "0.5", "D", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(second_path(row.path, row.number, row.simbol), row.expected) << row.name;
    }
}

TEST_F(EditorTest, BrowseFillsBothPathsAndStartsTheNextBrowseInTheChosenFolder) {
    const std::string doom = with_separators("C:|Games|Doom|doom.exe");
    fakes.file_dialog.answers = {doom, "", "doom.exe"};
    Форма1& editor = start();
    editor.number.user_set_text("1");
    editor.simbol.user_set_text("D");

    editor.Комманда1.user_click();
    EXPECT_EQ(editor.path1.text(), doom);
    EXPECT_EQ(editor.path2.text(), with_separators("D:|Games|Doom|doom.exe"));
    editor.Комманда1.user_click();  // cancelled
    EXPECT_EQ(editor.path1.text(), "");
    EXPECT_EQ(editor.path2.text(), "");
    editor.Комманда1.user_click();  // a name without folder
    editor.Комманда1.user_click();

    const auto& requests = fakes.file_dialog.requests;
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].initial_folder, folder.native());
    EXPECT_EQ(requests[1].initial_folder, zorvan::native_path(with_separators("C:|Games|Doom|")));
    EXPECT_TRUE(requests[2].initial_folder.empty());
    EXPECT_TRUE(requests[3].initial_folder.empty());
    for (const auto& request : requests) {
        EXPECT_EQ(request.filter.description, cp1251("Файлы программ"));
        EXPECT_EQ(request.filter.patterns, "*.exe;*.bat;*.cmd");
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(EditorTest, BrowsedRecordsReachTheScanListWithTheirSecondPath) {
    const std::string doom = with_separators("C:|Games|Doom|doom.exe");
    const std::string quake = with_separators("C:|Quake|quake.bat");
    fakes.file_dialog.answers = {doom, quake};
    Форма1& editor = start();
    editor.number.user_set_text("1");
    editor.simbol.user_set_text("D");
    editor.GName.user_set_text("Doom");
    editor.Комманда1.user_click();
    editor.Комманда2.user_click();

    editor.simbol.user_set_text("");  // no rule: the second path equals the first
    editor.GName.user_set_text("Quake");
    editor.Комманда1.user_click();
    editor.Комманда2.user_click();

    EXPECT_EQ(scan_list(), "Doom\r\n" + doom + "\r\n" + with_separators("D:|Games|Doom|doom.exe") +
                               "\r\nQuake\r\n" + quake + "\r\n\r\n");
}

// A replacement typed with a character the code page cannot hold arrived as
// '?'; it must not become part of a path.
TEST_F(EditorTest, AnUnstorableReplacementIsNotPutIntoTheSecondPath) {
    const std::string doom = with_separators("C:|doom.exe");
    fakes.file_dialog.answers = {doom};
    Форма1& editor = start();
    editor.number.user_set_text("1");
    editor.simbol.user_set_text("?", forms::Unstorable::Yes);
    editor.Комманда1.user_click();

    EXPECT_EQ(editor.path2.text(), doom);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, cp1251("Поле «на» содержит символ, который нельзя сохранить"));
    EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
}

// The dialog cannot hand over a file whose path the record files cannot hold:
// the operator is told which box it was meant for, and the boxes and the next
// folder are as after a cancel.
TEST_F(EditorTest, AChosenPathTheCodePageCannotHoldIsRefusedNamingTheBox) {
    const std::string doom = with_separators("C:|Games|Doom|doom.exe");
    fakes.file_dialog.answers = {doom, forms::FileChoice::unstorable_path()};
    Форма1& editor = start();
    editor.number.user_set_text("1");
    editor.simbol.user_set_text("D");
    editor.Комманда1.user_click();
    editor.Комманда1.user_click();

    EXPECT_EQ(editor.path1.text(), "");
    EXPECT_EQ(editor.path2.text(), "");
    EXPECT_TRUE(editor.CD.initial_folder.empty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text,
              cp1251("Поле «Путь №1» содержит символ, который нельзя сохранить"));
    EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
    EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
}

}  // namespace
// The first browse opens in the program's folder even when code page 1251
// cannot spell its name.
TEST(BrowseFolder, FirstBrowseOpensInAProgramFolderCodePage1251CannotHold) {
    const TempFolder scratch;
    const fs::path folder = scratch.fs_path() / fs::path(u8"M\u00fcller");
    fs::create_directories(folder);
    forms::testing::FakeServices fakes;
    Форма1 editor(fakes.services, zorvan::testing::native_of(folder));
    editor.form().load();
    ASSERT_FALSE(editor.form().ended());
    editor.Комманда1.user_click();
    ASSERT_EQ(fakes.file_dialog.requests.size(), 1u);
    EXPECT_EQ(fakes.file_dialog.requests[0].initial_folder, zorvan::testing::native_of(folder));
}

}  // namespace zorvan::config
