// Model to native: the program's changes, told through Observer::changed,
// brought into the widgets with their own echoes muted.
#include <algorithm>

#include "mute.h"
#include "window.h"
#include "window_text.h"

namespace forms::win32 {

namespace {

bool shows_entries(Kind kind) {
    return kind == Kind::ListBox || kind == Kind::ComboBox;
}

bool holds_focus(HWND widget) {
    HWND focus = GetFocus();
    return focus && (focus == widget || IsChild(widget, focus));
}

// An edit box shows a text set into it from its first character; with the
// caret at its end it shows the end, as FLTK's input does: the file name of a
// long path rather than its drive and first folders.
void show_end_of_text(HWND edit) {
    const int length = GetWindowTextLengthW(edit);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

}  // namespace

void FormWindow::changed(Control& control, Aspect aspect) {
    if (aspect == Aspect::Enabled) return show_enabled();
    if (aspect == Aspect::Focus) return show_focus();
    if (&control == &form_) {
        if (aspect == Aspect::Text) set_window_text(handle_, form_.text());
        return;
    }
    Widget* widget = widget_for(control);
    if (!widget) return;
    switch (aspect) {
        case Aspect::Text:
            return show_text(*widget);
        case Aspect::ItemsAdded:
            return show_new_entries(*widget);
        case Aspect::ItemsCleared:
            return show_cleared(*widget);
        case Aspect::Selection:
            return show_selection(*widget);
        default:
            return;
    }
}

void FormWindow::show_text(Widget& widget) {
    if (widget.control.kind() == Kind::Image) return;
    const std::string& text = widget.control.text();
    // The widget may hold what the model stores as '?': that is no change.
    if (widget.known_text ? *widget.known_text == text : window_text(widget.hwnd).text == text)
        return;
    Mute mute(muted_);
    set_window_text(widget.hwnd, text);
    if (widget.known_text) widget.known_text = text;
    if (widget.control.kind() == Kind::TextBox) show_end_of_text(widget.hwnd);
}

// The entries after those the native box holds, a whole run of them at once.
void FormWindow::show_new_entries(Widget& widget) {
    if (!shows_entries(widget.control.kind())) return;
    const bool list = widget.control.kind() == Kind::ListBox;
    const auto send = [&widget](UINT message, WPARAM wparam, LPARAM lparam) {
        return CallWindowProcW(widget.own_procedure, widget.hwnd, message, wparam, lparam);
    };
    const LRESULT shown = send(list ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    if (shown < 0) return;
    freeze(widget);
    if (list) make_room(widget);
    const Items& entries = widget.control.items();
    for (auto index = static_cast<std::size_t>(shown); index < entries.size(); ++index) {
        std::wstring entry = wide_text(entries[index]);
        send(list ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    }
}

void FormWindow::show_cleared(Widget& widget) {
    Mute mute(muted_);
    widget.known_text.reset();  // a combo box's reset empties its field
    if (widget.control.kind() == Kind::ListBox) {
        SendMessageW(widget.hwnd, LB_RESETCONTENT, 0, 0);
        widget.room = 0;  // the reset gave the storage back
    } else if (widget.control.kind() == Kind::ComboBox) {
        // CB_RESETCONTENT empties the edit field too; the model keeps the text.
        SendMessageW(widget.hwnd, CB_RESETCONTENT, 0, 0);
        show_text(widget);
    }
}

void FormWindow::show_selection(Widget& widget) {
    auto index = static_cast<WPARAM>(widget.control.selected_index());
    Mute mute(muted_);
    widget.known_text.reset();  // a combo box's selection writes its field
    if (widget.control.kind() == Kind::ListBox) {
        SendMessageW(widget.hwnd, LB_SETCURSEL, index, 0);
    } else if (widget.control.kind() == Kind::ComboBox) {
        // CB_SETCURSEL puts the entry's text in the edit field; the model's text stands.
        SendMessageW(widget.hwnd, CB_SETCURSEL, index, 0);
        show_text(widget);
    }
}

// A frame's state reaches everything inside it, so every widget is brought in step.
void FormWindow::show_enabled() {
    for (auto& widget : widgets_) EnableWindow(widget->hwnd, widget->control.usable());
    Control* focus = form_.focus();
    if (focus && !focus->usable()) form_.focus_next();
    if (!holds_focus(handle_) && GetActiveWindow() == handle_) SetFocus(handle_);
}

void FormWindow::show_focus() {
    if (!handle_ || !IsWindowVisible(handle_) || !form_.focus()) return;
    HWND target = widget_handle(*form_.focus());
    if (target && !holds_focus(target)) SetFocus(target);
}

// A list box grows its entry storage a little at a time (Wine by 16 entries,
// copying all of them each time): a list refilled with a million entries
// asks for room in doublings instead.
void FormWindow::make_room(Widget& widget) {
    const std::size_t count = widget.control.items().size();
    if (count <= widget.room) return;
    const std::size_t more = std::max<std::size_t>(count, 64);
    // No string memory asked ahead: one long entry must not make it guess gigabytes.
    SendMessageW(widget.hwnd, LB_INITSTORAGE, more, 0);
    widget.room = count + more;
}

void FormWindow::freeze(Widget& widget) {
    if (widget.frozen) return;
    if (!thaw_posted_) thaw_posted_ = PostMessageW(handle_, kThawMessage, 0, 0) != 0;
    if (!thaw_posted_) return;  // without the thaw to come, the list keeps redrawing
    SendMessageW(widget.hwnd, WM_SETREDRAW, FALSE, 0);
    widget.frozen = true;
}

void FormWindow::on_thaw() {
    thaw_posted_ = false;
    for (auto& widget : widgets_) {
        if (!widget->frozen) continue;
        widget->frozen = false;
        SendMessageW(widget->hwnd, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(widget->hwnd, nullptr, TRUE);
    }
}

}  // namespace forms::win32
