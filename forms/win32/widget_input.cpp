#include "widget_input.h"

#include "forms/form.h"
#include "window_text.h"

namespace forms::win32 {

namespace {

constexpr UINT_PTR kInputWatch = 1;

void on_focus(Widget& widget) {
    widget.control.form().set_focus(&widget.control);
}

void on_char(Widget& widget, WPARAM typed) {
    widget.control.user_key(key_code(static_cast<wchar_t>(typed)));
}

// Enter on a focused button presses it, as in every Windows dialog; there is
// no dialog manager here to do it. Its character would only beep.
bool is_enter_on_button(const Widget& widget, UINT message, WPARAM key) {
    return widget.control.kind() == Kind::Button && key == VK_RETURN &&
           (message == WM_KEYDOWN || message == WM_CHAR);
}

// A combo box tells of typed and pasted text (CBN_EDITCHANGE), not of a text
// put into its edit field from outside (WM_SETTEXT, as automation does); the
// window hears of it the same way. Its own muted updates stay unheard there,
// and so does the combo box writing a choice from its list into the field.
LRESULT on_edit_set_text(Widget& widget, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = DefSubclassProc(edit, message, wparam, lparam);
    if (widget.choosing) return result;
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(widget.hwnd), CBN_EDITCHANGE);
    SendMessageW(GetParent(widget.hwnd), WM_COMMAND, command,
                 reinterpret_cast<LPARAM>(widget.hwnd));
    return result;
}

LRESULT on_list_press(Widget& widget, HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT hit = SendMessageW(list, LB_ITEMFROMPOINT, 0, lparam);
    widget.press = {true, HIWORD(hit) == 0};
    return DefSubclassProc(list, message, wparam, lparam);
}

// A click on the entry already chosen changes no selection, yet is a click.
LRESULT on_list_release(Widget& widget, HWND list, UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = DefSubclassProc(list, message, wparam, lparam);
    const bool clicked = widget.press.held && widget.press.on_entry;
    widget.press = {};
    int index = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    if (clicked && index >= 0) widget.control.user_select(index);
    return result;
}

LRESULT CALLBACK input_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR watch,
                            DWORD_PTR data) {
    Widget& widget = *reinterpret_cast<Widget*>(data);
    const bool list = widget.control.kind() == Kind::ListBox;
    if (is_enter_on_button(widget, message, wparam)) {
        if (message == WM_KEYDOWN) widget.control.user_click();
        return 0;
    }
    switch (message) {
        case WM_SETTEXT:
            if (window == widget.typing && widget.control.kind() == Kind::ComboBox) {
                return on_edit_set_text(widget, window, message, wparam, lparam);
            }
            break;
        case WM_SETFOCUS:
            on_focus(widget);
            break;
        case WM_CHAR:
            if (window == widget.typing) on_char(widget, wparam);
            break;
        case WM_KEYDOWN:  // ends a press whose release never came (capture lost)
            widget.press = {};
            break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (list) return on_list_press(widget, window, message, wparam, lparam);
            break;
        case WM_LBUTTONUP:
            if (list) return on_list_release(widget, window, message, wparam, lparam);
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, input_proc, watch);
            break;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void watch_input(Widget& widget) {
    auto data = reinterpret_cast<DWORD_PTR>(&widget);
    SetWindowSubclass(widget.hwnd, input_proc, kInputWatch, data);
    if (widget.typing && widget.typing != widget.hwnd) {
        SetWindowSubclass(widget.typing, input_proc, kInputWatch, data);
    }
}

}  // namespace forms::win32
