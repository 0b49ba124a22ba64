// The editor's window, its start-up and the records list read from the games list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "forms/testing/layout.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"
#include "zorvan/program_folder.h"

namespace zorvan::config {
namespace {

using forms::Kind;
using zorvan::cp1251;

TEST(EditorWindow, HoldsTheControlsOfItsTableInTheirPlaces) {
    forms::testing::FakeServices fakes;
    Форма1 window(fakes.services, zorvan::native_path("folder"));
    const forms::Form& form = window.form();
    EXPECT_EQ(form.name(), "Форма1");
    EXPECT_EQ(form.text(), "Zorvan-Configuration");
    EXPECT_EQ(form.rect().width, 7290);
    EXPECT_EQ(form.rect().height, 2730);

    forms::testing::expect_layout(
        form, {
                  {"Рамка1", Kind::Frame, "Форма1", {120, 0, 4815, 2655}, ""},
                  {"Метка1", Kind::Label, "Рамка1", {480, 240, 855, 255}, "Название"},
                  {"GName", Kind::TextBox, "Рамка1", {1440, 240, 1575, 285}, ""},
                  {"Метка2(0)", Kind::Label, "Рамка1", {120, 840, 735, 255}, "Путь №1"},
                  {"path1", Kind::TextBox, "Рамка1", {840, 720, 2895, 315}, ""},
                  {"Комманда1", Kind::Button, "Рамка1", {3840, 720, 855, 375}, "Обзор..."},
                  {"Метка3", Kind::Label, "Рамка1", {120, 1200, 1695, 255}, "Заменить символ №"},
                  {"number", Kind::TextBox, "Рамка1", {1800, 1200, 375, 285}, ""},
                  {"Метка4", Kind::Label, "Рамка1", {2280, 1200, 255, 255}, "на"},
                  {"simbol", Kind::TextBox, "Рамка1", {2640, 1200, 375, 285}, ""},
                  {"Метка2(1)", Kind::Label, "Рамка1", {120, 1680, 735, 255}, "Путь №2"},
                  {"path2", Kind::TextBox, "Рамка1", {840, 1680, 2895, 315}, ""},
                  {"Комманда2", Kind::Button, "Рамка1", {240, 2160, 4335, 375}, "Записать"},
                  {"Рамка2", Kind::Frame, "Форма1", {5040, 0, 2175, 2655}, "Список записей"},
                  {"list", Kind::ListBox, "Рамка2", {120, 240, 1935, 2205}, ""},
              });
    EXPECT_EQ(window.Метка2[1], form.find("Метка2(1)"));
    EXPECT_EQ(forms::testing::focus_order_names(form),
              (std::vector<std::string>{"GName", "number", "simbol", "Комманда1", "Комманда2",
                                        "path1", "path2", "list"}));
}

TEST_F(EditorTest, FirstStartInAnEmptyFolderCreatesBothListsEmpty) {
    Форма1& editor = start();
    EXPECT_FALSE(editor.form().ended());
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(editor.list.items().empty());
    EXPECT_EQ(editor.form().focus(), &editor.GName);
    EXPECT_EQ(editor.CD.initial_folder, folder.native());
    ASSERT_TRUE(fs::is_regular_file(folder.fs_path("config-s.zrx")));
    ASSERT_TRUE(fs::is_regular_file(folder.fs_path("config-c.zrx")));
    EXPECT_EQ(fs::file_size(folder.fs_path("config-s.zrx")), 0u);
    EXPECT_EQ(fs::file_size(folder.fs_path("config-c.zrx")), 0u);
}

TEST_F(EditorTest, StartFillsTheListFromTheGamesListInFileOrder) {
    const std::string games = "Doom\r\nQuake\r\n\r\n" + cp1251("Сапёр") + "\r\nDoom\r\n";
    write_bytes(folder.fs_path("config-s.zrx"), games);
    Форма1& editor = start();
    EXPECT_EQ(editor.list.items(),
              (std::vector<std::string>{"Doom", "Quake", "", cp1251("Сапёр"), "Doom"}));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(games_list(), games);  // opened for appending, not rewritten
}

TEST_F(EditorTest, RootFolderIsRefusedBeforeAnyFileIsTouched) {
    const std::string root = zorvan::kPathSeparator == '/' ? "/" : "C:\\";
    const bool games_list_there = fs::exists(root + "config-s.zrx");
    const bool scan_list_there = fs::exists(root + "config-c.zrx");

    Форма1 editor(fakes.services, zorvan::native_path(root));
    editor.form().load();
    EXPECT_TRUE(editor.form().ended());
    EXPECT_EQ(editor.form().exit_status(), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, cp1251("Расположение программы в корневом каталоге недопустимо"));
    EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
    EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
    EXPECT_EQ(fs::exists(root + "config-s.zrx"), games_list_there);
    EXPECT_EQ(fs::exists(root + "config-c.zrx"), scan_list_there);
    EXPECT_TRUE(editor.CD.initial_folder.empty());
}

// A folder where a list should be cannot be appended to: the program names the
// list and ends before writing anything.
TEST_F(EditorTest, AListThatCannotBeOpenedForAppendingEndsTheProgram) {
    for (const char* blocked : {"config-s.zrx", "config-c.zrx"}) {
        SCOPED_TRACE(blocked);
        fs::remove_all(folder.fs_path("config-s.zrx"));
        fs::remove_all(folder.fs_path("config-c.zrx"));
        fs::create_directory(folder.fs_path(blocked));
        fakes.message_box.shown.clear();

        Форма1& editor = start();
        EXPECT_TRUE(editor.form().ended());
        EXPECT_EQ(editor.form().exit_status(), 1);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].text,
                  cp1251("Не удалось открыть файл для записи\r\n") + folder.path(blocked));
        EXPECT_EQ(messages()[0].icon, forms::Icon::Critical);
        EXPECT_EQ(messages()[0].title, "Zorvan-Configuration");
        if (std::string(blocked) == "config-s.zrx") {
            EXPECT_FALSE(fs::exists(folder.fs_path("config-c.zrx")))
                << "the scan list is not opened once the games list failed";
        }
        window.reset();
    }
}

}  // namespace
}  // namespace zorvan::config
