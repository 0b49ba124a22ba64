#pragma once
// Window manager hints for the fixed dialog windows of the programs.
#include "fl_headers.h"

namespace forms::fltk {

// A dialog window: no minimise or maximise box, moved and closed only.
// Call after show(); most window managers read the hints again when they change.
void mark_as_dialog(Fl_Window& window);

// Not listed in the task bar.
void keep_out_of_taskbar(Fl_Window& window);

}  // namespace forms::fltk
