#include "stop_icon.h"

#include "fl_headers.h"

namespace forms::fltk {

StopIcon::StopIcon(int x, int y, int size) : Fl_Widget(x, y, size, size) {}

void StopIcon::draw() {
    fl_color(FL_RED);
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_DARK_RED);
    fl_arc(x(), y(), w(), h(), 0, 360);
    const int inset = w() * 3 / 10;
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID | FL_CAP_ROUND, w() / 8);
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    fl_line_style(0);
}

}  // namespace forms::fltk
