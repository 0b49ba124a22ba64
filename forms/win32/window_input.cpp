// Native to model: what the user did, told by the controls' notifications
// (WM_COMMAND) and the message loop (Tab), goes to the model's user_* calls
// at once; the widgets' own input watch is widget_input.cpp.
#include "drop_down.h"
#include "widget_input.h"
#include "window.h"
#include "window_text.h"

namespace forms::win32 {

// Tab and Shift+Tab walk the model's focus order; no dialog manager is used,
// so Enter and Escape reach the controls and nothing is a default button.
bool FormWindow::take_tab(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if (message.hwnd != handle_ && !IsChild(handle_, message.hwnd)) return false;
    form_.focus_next(GetKeyState(VK_SHIFT) < 0 ? Direction::Backwards : Direction::Forwards);
    return true;
}

void FormWindow::on_command(HWND from, int code) {
    Widget* widget = widget_from(from);
    if (widget && code == CBN_DROPDOWN && widget->control.kind() == Kind::ComboBox) {
        fit_drop_down(widget->hwnd, dpi_);
    }
    if (!widget || muted_ > 0) return;
    Control& control = widget->control;
    switch (control.kind()) {
        case Kind::TextBox:
            if (code == EN_CHANGE) take_user_text(*widget);
            break;
        case Kind::ComboBox:
            if (code == CBN_EDITCHANGE) take_user_text(*widget);
            if (code == CBN_SELCHANGE) on_combo_choice(*widget);
            break;
        case Kind::ListBox:
            // A mouse press is one click, raised at its release (widget_input.cpp).
            if (code == LBN_SELCHANGE && !pressing(*widget)) {
                take_user_selection(*widget, LB_GETCURSEL);
            }
            break;
        case Kind::Button:
            if (code == BN_CLICKED) control.user_click();
            break;
        case Kind::Label:
        case Kind::Image:
            if (code == STN_CLICKED) control.user_click();
            break;
        case Kind::Form:
        case Kind::Frame:
            break;
    }
}

void FormWindow::take_user_text(Widget& widget) {
    const NarrowText typed = window_text(widget.hwnd);
    widget.known_text = typed.text;
    widget.control.user_set_text(typed.text, typed.unstorable ? Unstorable::Yes : Unstorable::No);
    show_text(widget);  // a refused edit (the program has ended) is taken back
    widget.known_text.reset();
}

void FormWindow::take_user_selection(Widget& widget, UINT get_selection) {
    int index = static_cast<int>(SendMessageW(widget.hwnd, get_selection, 0, 0));
    if (index >= 0) widget.control.user_select(index);
}

// The combo box may write the chosen entry into its edit field only after
// CBN_SELCHANGE; a text the Click reaction set is put back once it has done so.
void FormWindow::on_combo_choice(Widget& widget) {
    widget.choosing = true;
    take_user_selection(widget, CB_GETCURSEL);
    PostMessageW(handle_, kComboTextMessage, 0, reinterpret_cast<LPARAM>(widget.hwnd));
}

void FormWindow::on_close() {
    form_.end();
    DestroyWindow(handle_);
}

}  // namespace forms::win32
