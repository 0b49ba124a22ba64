#include "forms/run.h"

#include <cstdio>

#include "display.h"
#include "fl_headers.h"
#include "window.h"

namespace forms {

int run(Form& form) {
    form.load();
    if (form.ended()) return 0;
    if (!fltk::display_ready()) {
        std::fprintf(stderr, "%s\n", "No X display could be opened (is DISPLAY set?).");
        return 1;
    }
    fltk::FormWindow window(form);
    window.show();
    while (window.running()) Fl::wait();
    return 0;
}

}  // namespace forms
