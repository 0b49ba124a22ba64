#pragma once
// Per-monitor DPI. The newer user32 calls are looked up at run time, so the
// programs still start on systems that lack them (they fall back to the screen's DPI).
#include "windows_api.h"

namespace forms::win32 {

// Asks for per-monitor (v2) awareness unless the manifest already gave it.
void become_dpi_aware();

int dpi_of(HWND window);

// The outer size of a window whose client area is `client_width` × `client_height` pixels.
SIZE outer_size(int client_width, int client_height, DWORD style, DWORD ex_style, int dpi);

// The width of a vertical scroll bar, and of a thin window border, at this DPI.
int scroll_bar_width(int dpi);
int frame_width(int dpi);

// The system's message font at this DPI.
LOGFONTW message_font(int dpi);

}  // namespace forms::win32
