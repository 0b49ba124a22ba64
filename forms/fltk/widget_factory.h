#pragma once
// Makes the FLTK widget that stands for one control of the model.
#include "fl_headers.h"
#include "forms/control.h"

namespace forms::fltk {

// A widget's place in its window, in pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The widget for a frame, label, text box, list box, combo box, button or
// image, with its kind's fonts, alignment and borders; not yet added to any
// group, its texts and entries not yet filled in.
Fl_Widget* make_widget(const Control& control, PixelBox box, int dpi);

}  // namespace forms::fltk
