#include "input.h"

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
    switch (message) {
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
