#pragma once
// Fonts of the model's Appearance on FLTK widgets.
#include "fl_headers.h"
#include "forms/control.h"

namespace forms::fltk {

struct FontChoice {
    Fl_Font face = FL_HELVETICA;
    int pixels = 11;
    bool underlined = false;
};
// Every family maps to the dialog face, 8.25 points unless the appearance says
// otherwise, in pixels at the screen's resolution; bold picks its bold variant.
FontChoice font_for(const Appearance& appearance, int dpi);

// The font of a widget's caption (labels, buttons, frames).
void apply_label_font(Fl_Widget& widget, const FontChoice& font);

}  // namespace forms::fltk
