// Keeping widgets and model in step: the user's actions go to the model's
// user_* calls, the program's changes come back as Observer::changed.
#include <algorithm>

#include "drop_down.h"
#include "input.h"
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
            // A mouse press is one click, raised at its release (input.cpp).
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
