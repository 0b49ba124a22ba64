// The real message box on the X display: a text breaks into lines only where
// it is wider than the box may grow, as a Windows message box does, and a
// word wider than that (a long path) is broken rather than leave the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fl_headers.h"
#include "linux_services.h"
#include "on_screen.h"
#include "zorvan/cp1251.h"

namespace forms::fltk {
namespace {

using forms::fltk::testing::DisplayLock;
using forms::fltk::testing::missing_screen_tool;

struct Seen {
    int lines = -1;  // the text's lines as drawn
    int window_width = 0;
};

// The message box's text, the first plain box in it with a label.
Fl_Box* text_box(Fl_Window& alert) {
    for (int i = 0; i < alert.children(); ++i) {
        auto* box = dynamic_cast<Fl_Box*>(alert.child(i));
        if (box && box->label()) return box;
    }
    return nullptr;
}

// Bands of rows with ink, parted by rows without any.
int lines_drawn(Fl_Window& alert, const Fl_Widget& box) {
    alert.make_current();
    std::unique_ptr<uchar[]> pixels(fl_read_image(nullptr, box.x(), box.y(), box.w(), box.h()));
    int lines = 0;
    bool in_line = false;
    for (int y = 0; y < box.h(); ++y) {
        bool ink = false;
        for (int x = 0; x < box.w() && !ink; ++x) ink = pixels[3 * (y * box.w() + x)] < 128;
        if (ink && !in_line) ++lines;
        in_line = ink;
    }
    return lines;
}

void look_and_close(void* data) {
    auto& seen = *static_cast<Seen*>(data);
    Fl_Window* alert = Fl::first_window();
    if (alert == nullptr) return;
    if (Fl_Box* box = text_box(*alert)) seen.lines = lines_drawn(*alert, *box);
    seen.window_width = alert->w();
    alert->hide();
}

TEST(MessageBoxOnScreen, WrapsOnlyWhereTheTextIsWiderThanTheBoxMayGrow) {
    const std::string missing = missing_screen_tool();
    if (!missing.empty()) GTEST_SKIP() << missing;
    DisplayLock lock;
    struct Row {
        std::string text;
        int lines;  // 0: more than one
    };
    const Row rows[] = {
        {zorvan::cp1251("Нет файла со списком игр"), 1},
        {zorvan::cp1251("Число компьютеров должно быть целым от 0 до 255"), 1},
        {zorvan::cp1251("Расположение программы в корневом каталоге недопустимо"), 1},
        {"No Config File\r\n/zorvan/config-c.zrx", 2},
        {zorvan::cp1251(std::string(40, 'a') + " " + std::string(40, 'b') + " " +
                        std::string(40, 'c') + " " + std::string(40, 'd')),
         0},
        {"No Config File\r\n/" + std::string(300, 'z') + "/config-c.zrx", 0},
    };
    forms::fltk::LinuxMessageBox message_box;
    for (const Row& row : rows) {
        Seen seen;
        Fl::add_timeout(0.5, look_and_close, &seen);
        message_box.show(row.text, forms::Icon::Critical, "Test");
        if (row.lines > 0) {
            EXPECT_EQ(seen.lines, row.lines) << row.text;
        } else {
            EXPECT_GT(seen.lines, 1) << row.text;
        }
        EXPECT_LE(seen.window_width, Fl::w()) << row.text;
    }
}

}  // namespace
}  // namespace forms::fltk
