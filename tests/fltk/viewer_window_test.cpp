// The viewer's window on screen over a small room of three computers (the
// third delivered no findings): typing, Enter and clicks reach its reactions,
// and what they show reaches the widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fl_headers.h"
#include "forms/testing/fakes.h"
#include "item_list.h"
#include "on_screen.h"
#include "sERVER/Form1.h"
#include "zorvan/cp1251.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::program_tests {
namespace {

using forms::Control;
using forms::fltk::testing::missing_screen_tool;
using forms::fltk::testing::ShownForm;
using forms::fltk::testing::wait_until;
using zorvan::cp1251;
using Lines = std::vector<std::string>;

class ViewerWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string missing = missing_screen_tool();
        if (!missing.empty()) GTEST_SKIP() << missing;
        room.write_lines("config-s.zrx", {"Doom", "Quake", "DOOM II", cp1251("Тетрис")});
        room.write_lines("result1.zrx", {"Doom", cp1251("Тетрис")});
        room.write_lines("result2.zrx", {"DOOM II", "Doom"});
        viewer = std::make_unique<zorvan::server::Form1>(fakes.services, room.native(), "3", "");
        viewer->form().load();
        screen = std::make_unique<ShownForm>(viewer->form());
        ASSERT_TRUE(screen->ready());
    }

    std::string shown_caption(const Control& control) {
        const char* caption = screen->widget<Fl_Widget>(control).label();
        return caption ? caption : "";
    }
    std::string shown_number() { return screen->widget<Fl_Input_Choice>(viewer->number).value(); }
    bool active(const Control& control) { return screen->widget<Fl_Widget>(control).active_r(); }

    zorvan::testing::TempFolder room;
    forms::testing::FakeServices fakes;
    std::unique_ptr<zorvan::server::Form1> viewer;
    std::unique_ptr<ShownForm> screen;  // closed before the window it shows goes
};

TEST_F(ViewerWindowTest, TypedNameFiltersTheCatalogueAndEnterSearchesForIt) {
    EXPECT_EQ(screen->entries(viewer->List1), (Lines{"Doom", "Quake", "DOOM II", "Тетрис"}));
    EXPECT_EQ(shown_caption(viewer->lab1).rfind("Количество записей:  4\nconfig-s.zrx создан ", 0),
              0u)
        << shown_caption(viewer->lab1);
    auto& err = *screen->widget<Fl_Input_Choice>(viewer->err).menubutton();
    ASSERT_EQ(err.size(), 2);  // one entry and the end mark
    EXPECT_STREQ(err.text(0), "3");
    EXPECT_FALSE(active(viewer->find2));

    screen->click(viewer->game, 10, 5);
    screen->type("Doom");
    ASSERT_TRUE(wait_until([&] { return viewer->game.text() == "Doom"; }));
    EXPECT_EQ(viewer->List1.items(), (Lines{"Doom", "DOOM II"}));
    EXPECT_EQ(screen->entries(viewer->List1), (Lines{"Doom", "DOOM II"}));
    EXPECT_TRUE(active(viewer->find2));

    screen->keys("Return");
    ASSERT_TRUE(wait_until([&] { return !viewer->l1.text().empty(); }));
    EXPECT_EQ(viewer->res.items(), (Lines{" 1", " 2"}));
    EXPECT_EQ(screen->entries(viewer->res), (Lines{" 1", " 2"}));
    EXPECT_TRUE(active(viewer->res));
    EXPECT_EQ(shown_caption(viewer->Label2), "Doom\n");
    EXPECT_EQ(shown_caption(viewer->l1), "2/3");
    EXPECT_EQ(shown_caption(viewer->l2), "67%");
}

TEST_F(ViewerWindowTest, ClicksOnTheListsSearchByNameAndByComputer) {
    screen->click_entry(viewer->List1, 2);  // DOOM II
    ASSERT_TRUE(wait_until([&] { return viewer->l1.text() == "1/3"; }));
    EXPECT_EQ(screen->value(viewer->game), "DOOM II");
    EXPECT_EQ(screen->entries(viewer->List1), (Lines{"DOOM II"}));
    EXPECT_EQ(screen->entries(viewer->res), (Lines{" 2"}));
    EXPECT_EQ(shown_caption(viewer->l2), "33%");

    screen->click_entry(viewer->res, 0);  // computer 2's games
    ASSERT_TRUE(wait_until([&] { return !viewer->text.items().empty(); }));
    EXPECT_EQ(shown_number(), " 2");
    EXPECT_EQ(screen->entries(viewer->text), (Lines{"DOOM II", "Doom"}));

    // One of them is selected in the catalogue, which searches for it again.
    ASSERT_EQ(viewer->List1.selected_index(), -1);
    screen->click_entry(viewer->text, 0);
    ASSERT_TRUE(wait_until([&] { return viewer->List1.selected_index() == 0; }));
    EXPECT_EQ(screen->widget<forms::fltk::ItemList>(viewer->List1).selected(), 0);
    EXPECT_EQ(screen->entries(viewer->res), (Lines{" 2"}));
    EXPECT_TRUE(fakes.message_box.shown.empty());
}

TEST_F(ViewerWindowTest, TypedComputerNumberListsItsGamesOrReportsNoFindings) {
    // The focus starts in number, which holds one blank.
    screen->keys("End BackSpace 1 Return");
    ASSERT_TRUE(wait_until([&] { return viewer->text.items().size() == 2; }));
    EXPECT_EQ(screen->entries(viewer->text), (Lines{"Doom", "Тетрис"}));

    screen->keys("BackSpace 3 Return");
    ASSERT_TRUE(wait_until([&] { return fakes.message_box.shown.size() == 1; }));
    EXPECT_EQ(fakes.message_box.shown[0].text, cp1251("Нет файла с данными по этому компу"));
    EXPECT_EQ(fakes.message_box.shown[0].icon, forms::Icon::Critical);
    EXPECT_EQ(shown_number(), "");
    EXPECT_TRUE(screen->entries(viewer->text).empty());

    screen->type("2");
    screen->click(viewer->find, 10, 10);
    ASSERT_TRUE(wait_until([&] { return viewer->text.items().size() == 2; }));
    EXPECT_EQ(screen->entries(viewer->text), (Lines{"DOOM II", "Doom"}));
    EXPECT_EQ(fakes.message_box.shown.size(), 1u);
}

}  // namespace
}  // namespace zorvan::program_tests
