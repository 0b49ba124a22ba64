// The Windows message box and beep: user32 alone, so a program without a
// window links no common controls, dialogs or shell.
#include "forms/alerts.h"

#include "dialog_owner.h"
#include "window_text.h"
#include "windows_api.h"

namespace forms {

namespace {

class Win32MessageBox final : public MessageBox {
  public:
    void show(std::string_view text, Icon icon, std::string_view title) override {
        const UINT style = MB_OK | (icon == Icon::Critical ? MB_ICONSTOP : 0);
        MessageBoxW(win32::dialog_owner(), win32::wide_text(text).c_str(),
                    win32::wide_text(title).c_str(), style);
    }
};

class Win32Beep final : public Beep {
  public:
    void sound() override { MessageBeep(MB_OK); }
};

}  // namespace

Alerts& system_alerts() {
    static Win32MessageBox message_box;
    static Win32Beep beep;
    static Alerts alerts{message_box, beep};
    return alerts;
}

}  // namespace forms
