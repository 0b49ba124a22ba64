// The window's own reactions: the exit button and the logo.
#include "forms/twips.h"
#include "sERVER/logo_picture.h"
#include "viewer_room.h"

namespace zorvan::server::testing {
namespace {

using WindowTest = ViewerTest;

TEST_F(WindowTest, ExitButtonEndsTheProgram) {
    write_games_list({"Doom"});
    Form1& w = start("1");
    w.Комманда1.user_click();
    EXPECT_TRUE(w.form().ended());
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
