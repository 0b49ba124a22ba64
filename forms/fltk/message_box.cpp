#include <algorithm>

#include "alert_text.h"
#include "dialog_owner.h"
#include "display.h"
#include "fl_headers.h"
#include "fltk_text.h"
#include "fonts.h"
#include "linux_services.h"
#include "stop_icon.h"
#include "terminal_alerts.h"
#include "window.h"
#include "window_hints.h"

namespace forms::fltk {

namespace {

constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// FLTK draws a label aligned left this far inside each side of its box.
constexpr int kLabelInset = 3;

// As a Windows message box, the box grows with its text up to three quarters
// of the screen's width, and only a text wider than that wraps.
int widest_text(int text_left) {
    return std::max(Fl::w() * 3 / 4 - text_left - kMargin, 2 * kButtonWidth);
}

void close_alert(Fl_Widget* button, void*) {
    button->window()->hide();
}

// Lays the alert out around its text and runs it until OK, Enter, Escape or
// the close box ends it.
void run_alert(std::string_view text, Icon icon, std::string_view title) {
    const FontChoice font = font_for(Appearance{}, screen_dpi());
    const bool with_icon = icon == Icon::Critical;
    const int text_left = kMargin + (with_icon ? kIconSize + kMargin : 0);
    const AlertText laid = laid_out(label_text(text), font, widest_text(text_left));
    const int body_height = std::max(laid.height, with_icon ? kIconSize : 0);
    const int width = std::max(text_left + laid.width + kMargin, kButtonWidth + 2 * kMargin);
    const int height = kMargin + body_height + kMargin + kButtonHeight + kMargin;

    Fl_Window alert(width, height);
    alert.copy_label(value_text(title).c_str());
    if (with_icon) new StopIcon(kMargin, kMargin, kIconSize);
    auto* message =
        new Fl_Box(text_left - kLabelInset, kMargin, laid.width + 2 * kLabelInset, body_height);
    message->copy_label(laid.label.c_str());
    apply_label_font(*message, font);
    message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    auto* ok = new Fl_Button((width - kButtonWidth) / 2, height - kMargin - kButtonHeight,
                             kButtonWidth, kButtonHeight, "OK");
    apply_label_font(*ok, font);
    ok->shortcut(FL_Enter);
    ok->callback(close_alert);
    alert.end();
    alert.size_range(width, height, width, height);
    const DialogPlace place = dialog_place(width, height);
    alert.position(place.x, place.y);
    alert.set_modal();
    alert.show();
    mark_as_dialog(alert);
    ok->take_focus();
    while (alert.shown()) Fl::wait();
    if (FormWindow* owner = dialog_owner()) owner->restore_focus();
}

}  // namespace

void LinuxMessageBox::show(std::string_view text, Icon icon, std::string_view title) {
    if (display_ready()) {
        run_alert(text, icon, title);
    } else {
        posix::print_alert(text, title);
    }
}

}  // namespace forms::fltk
