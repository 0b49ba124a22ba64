#pragma once
// The window that message boxes, the file dialog and the shell's windows
// belong to: the running form's, registered when it is shown, so a dialog is
// modal over it even while another program is the active one.
#include "windows_api.h"

namespace forms::win32 {

void own_dialogs(HWND window);
void disown_dialogs(HWND window);
HWND dialog_owner();  // nullptr while no form window is shown (during Load)

}  // namespace forms::win32
