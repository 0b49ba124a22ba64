#pragma once
// The system's part of system_alerts() (forms/alerts.h): the box and the beep as
// plain calls, one source per system (posix/alerts.cpp, win32/alerts.cpp).
#include <string_view>

#include "forms/services.h"

namespace forms {

// Texts in code page 1251; returns when the box is closed.
void show_system_message_box(std::string_view text, Icon icon, std::string_view title);
void sound_system_beep();

}  // namespace forms
