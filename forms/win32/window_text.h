#pragma once
// The texts of windows and controls, and typed characters, in the programs'
// code page 1251 (the conversion itself is zorvan/wide_text.h).
#include <string>
#include <string_view>

#include "windows_api.h"
#include "zorvan/wide_text.h"

namespace forms::win32 {

using zorvan::wide_text;

struct NarrowText {
    std::string text;         // code page 1251
    bool unstorable = false;  // some characters had no place there and became '?'
};
NarrowText to_cp1251(std::wstring_view wide);

// The text of a window or control, as GetWindowTextW gives it, in code page 1251.
NarrowText window_text(HWND window);
void set_window_text(HWND window, std::string_view cp1251_text);

// The code page 1251 byte a typed UTF-16 character stands for ('?' when none).
int key_code(wchar_t typed);

}  // namespace forms::win32
