#pragma once
// The X display that every window, box and bell of the backend uses.
namespace forms::fltk {

// True when DISPLAY names a display that opens; FLTK then uses that
// connection. Asked once, the answer kept: FLTK itself would end the program
// when no display opens, so nothing may touch it before this says yes.
bool display_ready();

// The screen's resolution in dots per inch (96 when it reports nothing sensible).
int screen_dpi();

// Rings the display's bell at once (the scanner may end right after it).
void ring_display_bell();

}  // namespace forms::fltk
