#pragma once
// A widget's own input, seen before the control handles it: focus arriving,
// characters typed (the key press reaches the model first, then the control),
// and list box presses (one click for each press on an entry).
#include "widget.h"

namespace forms::win32 {

void watch_input(Widget& widget);

// True while the mouse is pressed on a list box: its selection changes then
// are one click, raised when the button is released.
inline bool pressing(const Widget& widget) {
    return widget.press.held;
}

}  // namespace forms::win32
