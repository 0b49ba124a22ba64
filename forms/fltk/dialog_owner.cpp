#include "dialog_owner.h"

#include <algorithm>

#include "fl_headers.h"
#include "window.h"

namespace forms::fltk {

namespace {

FormWindow*& owner() {
    static FormWindow* window = nullptr;
    return window;
}

}  // namespace

void own_dialogs(FormWindow& window) {
    owner() = &window;
}

void disown_dialogs(FormWindow& window) {
    if (owner() == &window) owner() = nullptr;
}

FormWindow* dialog_owner() {
    return owner();
}

DialogPlace dialog_place(int width, int height) {
    int left = 0, top = 0, across = Fl::w(), down = Fl::h();
    int centre_x = across / 2, centre_y = down / 2;
    if (FormWindow* window = dialog_owner(); window && window->window().shown()) {
        const Fl_Window& over = window->window();
        centre_x = over.x() + over.w() / 2;
        centre_y = over.y() + over.h() / 2;
        Fl::screen_work_area(left, top, across, down, centre_x, centre_y);
    }
    const int x = std::clamp(centre_x - width / 2, left, std::max(left, left + across - width));
    const int y = std::clamp(centre_y - height / 2, top, std::max(top, top + down - height));
    return {x, y};
}

}  // namespace forms::fltk
