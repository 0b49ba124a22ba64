// The window itself (its controls in their places) and its own reactions: the
// exit button and the logo.
#include <map>
#include <string>
#include <vector>

#include "forms/testing/layout.h"
#include "forms/twips.h"
#include "logo_picture.h"
#include "viewer_room.h"
#include "zorvan/cp1251.h"
#include "zorvan/native_path.h"

namespace zorvan::server::testing {
namespace {

using forms::Kind;
using WindowTest = ViewerTest;

// The settings a control's appearance adds to its kind's defaults, as words.
std::string settings_of(const forms::Appearance& look) {
    std::string words;
    const auto add = [&words](bool set, const char* word) {
        if (set) words += words.empty() ? word : std::string(" ") + word;
    };
    add(look.centred, "centred");
    add(look.single_border, "border");
    add(look.bold, "bold");
    add(look.underlined, "underlined");
    add(look.points == 8.25 && look.font_family == "MS Sans Serif" && look.charset == 204,
        "8.25pt-MS-Sans-Serif-Cyrillic");
    add(look.picture == &logo_picture(), "logo");
    return words;
}

TEST(ViewerWindow, HoldsTheControlsOfItsTableInTheirPlaces) {
    forms::testing::FakeServices fakes;
    Form1 window(fakes.services, native_path("folder"), "0", "");
    const forms::Form& form = window.form();
    EXPECT_EQ(form.name(), "Form1");
    EXPECT_EQ(form.text(), "Zorvan-Server");
    EXPECT_EQ(form.rect().width, 4290);
    EXPECT_EQ(form.rect().height, 5490);

    forms::testing::expect_layout(
        form,
        {
            {"Рамка1", Kind::Frame, "Form1", {120, 0, 2295, 2175}, "Поиск по номеру"},
            {"number", Kind::ComboBox, "Рамка1", {120, 360, 855, 315}, " "},
            {"find", Kind::Button, "Рамка1", {1200, 360, 975, 375}, "Искать"},
            {"text", Kind::ListBox, "Рамка1", {120, 840, 2055, 1230}, ""},
            {"Изображение1", Kind::Image, "Form1", {2400, 360, 1950, 570}, ""},
            {"Рамка2", Kind::Frame, "Form1", {2520, 1200, 1695, 975}, ""},
            {"Label1", Kind::Label, "Рамка2", {120, 120, 1455, 495}, "Нет данных о компьютерах"},
            {"err", Kind::ComboBox, "Рамка2", {480, 600, 735, 315}, ""},
            {"frame2", Kind::Frame, "Form1", {120, 2160, 4095, 3255}, "Поиск по названию"},
            {"game", Kind::TextBox, "frame2", {120, 360, 2415, 285}, ""},
            {"List1", Kind::ListBox, "frame2", {120, 720, 2415, 1425}, ""},
            {"lab1", Kind::Label, "frame2", {120, 2280, 2415, 495}, ""},
            {"find2", Kind::Button, "frame2", {120, 2760, 2415, 375}, "Искать"},
            {"Label2", Kind::Label, "frame2", {2640, 240, 1335, 615}, ""},
            {"res", Kind::ListBox, "frame2", {2640, 960, 615, 1230}, ""},
            {"l1", Kind::Label, "frame2", {3360, 960, 615, 375}, ""},
            {"l2", Kind::Label, "frame2", {3360, 1440, 615, 375}, ""},
            {"Комманда1", Kind::Button, "frame2", {2880, 2400, 1095, 735}, "ВЫХОД"},
        });
    EXPECT_EQ(forms::testing::focus_order_names(form),
              (std::vector<std::string>{"number", "find", "text", "game", "List1", "find2",
                                        "Комманда1", "err", "res"}));

    // The table's other settings; every control not named here has none.
    const std::string font = "bold 8.25pt-MS-Sans-Serif-Cyrillic";
    const std::map<std::string, std::string> settings = {
        {"Изображение1", "logo"},
        {"Label1", "centred"},
        {"lab1", "centred"},
        {"Label2", "centred border " + font},
        {"l1", "centred"},
        {"l2", "centred"},
        {"Комманда1", "bold underlined 8.25pt-MS-Sans-Serif-Cyrillic"},
    };
    for (const auto& control : form.controls()) {
        const auto named = settings.find(control->name());
        EXPECT_EQ(settings_of(control->appearance), named == settings.end() ? "" : named->second)
            << control->name();
    }
}

TEST_F(WindowTest, ExitButtonEndsTheProgram) {
    write_games_list({"Doom"});
    Form1& w = start("1");
    w.Комманда1.user_click();
    EXPECT_TRUE(w.form().ended());
    EXPECT_EQ(w.form().exit_status(), 0);
}

TEST_F(WindowTest, LogoWithoutAddressDoesNothing) {
    write_games_list({"Doom"});
    Form1& w = start("1", "");
    w.Изображение1.user_click();
    EXPECT_TRUE(fakes_.web_opener.opened.empty());
    EXPECT_TRUE(messages().empty());
}

TEST_F(WindowTest, LogoOpensItsAddressAndShowsTheShellsAnswer) {
    write_games_list({"Doom"});
    fakes_.web_opener.result = 42;
    Form1& w = start("1", "http://zorvan.example/");
    w.Изображение1.user_click();
    EXPECT_EQ(fakes_.web_opener.opened, (Lines{"http://zorvan.example/"}));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "42");
    EXPECT_EQ(messages()[0].icon, forms::Icon::None);
    EXPECT_EQ(messages()[0].title, "Zorvan-Server");
}

// The image reaches past the window's right edge, as laid out; what the
// window cuts off, and a margin before it, holds no part of the mark.
TEST_F(WindowTest, LogoMarkStaysInsideWhatTheWindowShows) {
    write_games_list({"Doom"});
    Form1& w = start("1");
    const forms::Picture& logo = logo_picture();
    const forms::Rect image = w.Изображение1.rect();
    const int shown = forms::twips_to_pixels(w.form().rect().width - image.left, 96);
    ASSERT_LT(shown, logo.width) << "the cut is part of the layout";
    constexpr int margin = 3;
    const unsigned char background_red = logo.rgb[0];
    for (int y = 0; y < logo.height; ++y) {
        for (int x = shown - margin; x < logo.width; ++x) {
            ASSERT_EQ(logo.rgb[(y * logo.width + x) * 3], background_red) << x << "," << y;
        }
        for (int x = 0; x < margin; ++x) {
            ASSERT_EQ(logo.rgb[(y * logo.width + x) * 3], background_red) << x << "," << y;
        }
    }
}

TEST(LogoPicture, IsAMarkInTwoColoursFillingTheImage) {
    const forms::Picture& logo = logo_picture();
    ASSERT_EQ(logo.width, 130);
    ASSERT_EQ(logo.height, 38);
    ASSERT_NE(logo.rgb, nullptr);
    const unsigned char* corner = logo.rgb;
    int ink = 0;
    for (int pixel = 0; pixel < logo.width * logo.height; ++pixel) {
        if (logo.rgb[pixel * 3] != corner[0]) ++ink;
    }
    EXPECT_GT(ink, 500);
    EXPECT_LT(ink, logo.width * logo.height / 2);
}

}  // namespace
}  // namespace zorvan::server::testing
