#pragma once
// A combo box's dropped-down list, made wide enough for its widest entry
// beside the list's scroll bar (a narrow box such as the viewer's list of
// computers would otherwise hide the last digit of "255" under it).
#include "windows_api.h"

namespace forms::win32 {

// Sets the list's width before it drops down (CBN_DROPDOWN); never narrower
// than the box itself.
void fit_drop_down(HWND combo, int dpi);

}  // namespace forms::win32
