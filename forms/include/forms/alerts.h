#pragma once
// The two services a program without a window needs: a message box and the
// system beep. They are a library of their own, so that such a program links
// no window, dialog or shell code (Windows) and loads no window toolkit at
// start (Linux).
#include "forms/services.h"

namespace forms {

struct Alerts {
    MessageBox& message_box;
    Beep& beep;
};

// The platform's own message box and beep, as system_services() has them.
// Linux: the message box window comes from a module beside the program,
// loaded only when a box is shown on a display.
Alerts& system_alerts();

}  // namespace forms
