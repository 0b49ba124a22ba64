#include "display.h"

#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>

#include "fl_headers.h"
#include "program_identity.h"

namespace forms::fltk {

namespace {

bool open_display() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return false;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    fl_open_display(display);
    apply_program_identity();
    return true;
}

}  // namespace

bool display_ready() {
    static const bool ready = open_display();
    return ready;
}

int screen_dpi() {
    constexpr int kFallback = 96;
    if (!display_ready()) return kFallback;
    float horizontal = 0, vertical = 0;
    Fl::screen_dpi(horizontal, vertical);
    int dpi = static_cast<int>(std::lround(vertical));
    return dpi >= 48 && dpi <= 480 ? dpi : kFallback;
}

void ring_display_bell() {
    fl_beep(FL_BEEP_DEFAULT);
    XFlush(fl_display);
}

}  // namespace forms::fltk
