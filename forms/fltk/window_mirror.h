#pragma once
// Model to native: what the program changed in a control, brought into its
// widget, for the form window's Observer calls beside these in
// window_mirror.cpp. FLTK's value setters never call back, so nothing here
// echoes into the model.
#include "fl_headers.h"
#include "forms/control.h"

namespace forms::fltk {

// The caption (window title, frame, label, button) or the text of a text or
// combo box; a box that already shows the text keeps its cursor.
void mirror_text(Fl_Widget& widget, const Control& control);
// The entries the widget does not show yet (a whole run of them in one notice).
void mirror_added_items(Fl_Widget& widget, const Control& control);
void mirror_cleared_items(Fl_Widget& widget, const Control& control);
void mirror_selection(Fl_Widget& widget, const Control& control);
void mirror_enabled(Fl_Widget& widget, const Control& control);

// Everything at once, for a widget just made.
void mirror_all(Fl_Widget& widget, const Control& control);

}  // namespace forms::fltk
