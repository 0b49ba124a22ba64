#pragma once
// The FLTK headers of the backend, read through this one file: FLTK 1.3's
// drawing header brings in Xlib, whose macros None and KeyPress would
// otherwise rewrite the model's Icon::None and Control::KeyPress, and Bool
// and Status names in headers read later (GoogleTest's Bool()).
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Scrollbar.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#undef None
#undef KeyPress
#undef Bool
#undef Status
