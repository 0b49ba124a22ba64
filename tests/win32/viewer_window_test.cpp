// The census viewer's real window over a small room: the user's keys and
// clicks reach its reactions, and what they show reaches the native controls.
#include <memory>
#include <string>

#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "shown_window.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using zorvan::cp1251;
using zorvan::server::Form1;
using zorvan::testing::FolderName;
using zorvan::testing::TempFolder;

// Three computers: 1 and 3 delivered findings, 2 did not.
class ViewerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        room.write_lines("config-s.zrx", {"Doom", "Quake", "DOOM II", cp1251("Тетрис")});
        room.write_lines("result1.zrx", {"Doom", cp1251("Тетрис")});
        room.write_lines("result3.zrx", {"Doom", "Quake"});
        viewer = std::make_unique<Form1>(fakes.services, room.native(), "3", "");
        window = std::make_unique<ShownWindow>(viewer->form());
        if (!window->shown()) GTEST_SKIP() << "Wine cannot make windows here (no X display?)";
    }

    Lines shown_result() const {
        const Form1& w = *viewer;
        return {text_of(window->of(w.Label2)), text_of(window->of(w.l1)),
                text_of(window->of(w.l2))};
    }

    OneWindowAtATime turn;
    TempFolder room{FolderName::Cyrillic};
    forms::testing::FakeServices fakes;
    std::unique_ptr<Form1> viewer;
    std::unique_ptr<ShownWindow> window;
};

TEST_F(ViewerWindowTest, OpensWithTheRoomInControlsPlacedAsTheFormSays) {
    Form1& w = *viewer;
    for (const auto& control : w.form().controls()) {
        EXPECT_EQ(misplacement(*window, *control), "");
    }
    EXPECT_EQ(text_of(window->handle()), "Zorvan-Server");
    EXPECT_EQ(text_of(window->of(w.frame2)), cp1251("Поиск по названию"));
    EXPECT_EQ(text_of(window->of(w.Label1)), cp1251("Нет данных о компьютерах"));
    EXPECT_EQ(text_of(window->of(w.Комманда1)), cp1251("ВЫХОД"));
    EXPECT_EQ(combo_entries(window->of(w.number)), (Lines{" 1", " 2", " 3"}));
    EXPECT_EQ(combo_entries(window->of(w.err)), (Lines{"2"}));
    EXPECT_EQ(list_entries(window->of(w.List1)),
              (Lines{"Doom", "Quake", "DOOM II", cp1251("Тетрис")}));
    const std::string counted = cp1251("Количество записей:  4\r\nconfig-s.zrx создан ");
    EXPECT_EQ(text_of(window->of(w.lab1)).substr(0, counted.size()), counted);
    EXPECT_FALSE(IsWindowEnabled(window->of(w.find2)));
    EXPECT_FALSE(IsWindowEnabled(window->of(w.res)));
    EXPECT_TRUE(IsChild(window->of(w.number), GetFocus())) << "the focus starts in number";
}

TEST_F(ViewerWindowTest, TypedNameFiltersTheCatalogueAndEnterOrAChosenEntrySearchesIt) {
    Form1& w = *viewer;
    window->type(w.game, L"do");
    EXPECT_EQ(list_entries(window->of(w.List1)), (Lines{"Doom", "DOOM II"}));
    EXPECT_TRUE(IsWindowEnabled(window->of(w.find2)));

    window->type(w.game, L"om");
    window->press_enter(w.game);
    EXPECT_EQ(shown_result(), (Lines{"doom\r\n", "0/3", "0%"})) << "the search matches exactly";
    EXPECT_TRUE(IsWindowEnabled(window->of(w.res)));

    window->click_entry(w.List1, 0);
    EXPECT_EQ(text_of(window->of(w.game)), "Doom");
    EXPECT_EQ(list_entries(window->of(w.List1)), (Lines{"Doom", "DOOM II"}));
    EXPECT_EQ(list_entries(window->of(w.res)), (Lines{" 1", " 3"}));
    EXPECT_EQ(shown_result(), (Lines{"Doom\r\n", "2/3", "67%"}));
}

TEST_F(ViewerWindowTest, TypedComputerNumberAndEnterListItsGamesThatLeadOnToTheCensus) {
    Form1& w = *viewer;
    window->type(w.number, L"3");
    window->press_enter(w.number);
    EXPECT_TRUE(fakes.message_box.shown.empty());
    EXPECT_EQ(list_entries(window->of(w.text)), (Lines{"Doom", "Quake"}));

    window->click_entry(w.text, 1);
    EXPECT_EQ(text_of(window->of(w.game)), "Quake");
    EXPECT_EQ(list_entries(window->of(w.List1)), (Lines{"Quake"}));
    EXPECT_EQ(list_entries(window->of(w.res)), (Lines{" 3"}));
    EXPECT_EQ(shown_result(), (Lines{"Quake\r\n", "1/3", "33%"}));

    window->type(w.number, L"2");  // " 32": a computer that delivered nothing
    window->press_enter(w.number);
    ASSERT_EQ(fakes.message_box.shown.size(), 1u);
    EXPECT_EQ(fakes.message_box.shown[0].text, cp1251("Нет файла с данными по этому компу"));
    EXPECT_EQ(text_of(window->of(w.number)), "") << "emptied for the next number";
    EXPECT_EQ(list_entries(window->of(w.text)), Lines{});

    window->click_entry(w.res, 0);
    EXPECT_EQ(text_of(window->of(w.number)), " 3");
    EXPECT_EQ(list_entries(window->of(w.text)), (Lines{"Doom", "Quake"}));
}

TEST_F(ViewerWindowTest, ExitButtonEndsTheProgram) {
    SendMessageW(window->of(viewer->Комманда1), BM_CLICK, 0, 0);
    EXPECT_TRUE(viewer->form().ended());
}

}  // namespace
}  // namespace zorvan::program_tests
