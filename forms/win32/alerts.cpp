// The Windows message box and beep: user32 alone, so a program without a
// window links no common controls, dialogs or shell.
#include "alert_calls.h"
#include "dialog_owner.h"
#include "window_text.h"
#include "windows_api.h"

namespace forms {

void show_system_message_box(std::string_view text, Icon icon, std::string_view title) {
    const UINT style = MB_OK | (icon == Icon::Critical ? MB_ICONSTOP : 0);
    MessageBoxW(win32::dialog_owner(), win32::wide_text(text).c_str(),
                win32::wide_text(title).c_str(), style);
}

void sound_system_beep() {
    MessageBeep(MB_OK);
}

}  // namespace forms
