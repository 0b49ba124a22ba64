#include "forms/run.h"

#include <cstdio>

#include "display.h"
#include "fl_headers.h"
#include "window.h"
#include "zorvan/cp1251.h"

namespace forms {

// The display is asked for before Load: a program that cannot show its window
// must not have done any of its work (the editor's Load creates its lists).
int run(Form& form) {
    if (!fltk::display_ready()) {
        std::fprintf(stderr, "%s: %s\n", zorvan::cp1251_to_utf8(form.text()).c_str(),
                     "no X display could be opened (is DISPLAY set?); the window cannot be shown.");
        return 1;
    }
    form.load();
    if (form.ended()) return form.exit_status();
    fltk::FormWindow window(form);
    window.show();
    while (window.running()) Fl::wait();
    return form.exit_status();
}

}  // namespace forms
