#include "shown_window.h"

#include "dpi.h"
#include "forms/twips.h"
#include "window_text.h"

namespace zorvan::program_tests {

ShownWindow::ShownWindow(forms::Form& form) {
    form.load();
    window_ = std::make_unique<forms::win32::FormWindow>(form);
    if (!window_->created()) return;
    window_->show();
    pump();
}

HWND ShownWindow::typing_window(const forms::Control& box) const {
    if (box.kind() != forms::Kind::ComboBox) return of(box);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(of(box), &info);
    return info.hwndItem;
}

namespace {

INPUT key_input(WORD key, wchar_t character, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

INPUT mouse_input(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// The system's input arrives through the server a moment later; a few
// rounds of dispatching take it all.
void dispatch_arrived_input(forms::win32::FormWindow& window) {
    for (int round = 0; round < 20; ++round) {
        window.pump_pending();
        if (round >= 3 && GetQueueStatus(QS_ALLINPUT) == 0) return;
        Sleep(10);
    }
}

void click_on_screen(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT press[] = {mouse_input(MOUSEEVENTF_LEFTDOWN), mouse_input(MOUSEEVENTF_LEFTUP)};
    SendInput(2, press, sizeof(INPUT));
}

}  // namespace

void ShownWindow::send_keys(const std::vector<INPUT>& keys) {
    SendInput(static_cast<UINT>(keys.size()), const_cast<INPUT*>(keys.data()), sizeof(INPUT));
    dispatch_arrived_input(*window_);
}

// A click into the box puts the focus there, unless it is there already (a
// second click would make a double click, which selects a word); then each
// character as a key.
void ShownWindow::type(const forms::Control& box, const std::wstring& characters) {
    HWND target = typing_window(box);
    if (GetFocus() != target) {
        RECT inside{};
        GetClientRect(target, &inside);
        POINT at{inside.right - 2, inside.bottom / 2};  // after the text: the caret goes to its end
        ClientToScreen(target, &at);
        click_on_screen(at);
        dispatch_arrived_input(*window_);
    }
    std::vector<INPUT> keys;
    for (wchar_t character : characters) {
        keys.push_back(key_input(0, character, KEYEVENTF_UNICODE));
        keys.push_back(key_input(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    send_keys(keys);
}

void ShownWindow::press_enter(const forms::Control& box) {
    if (GetFocus() != typing_window(box)) type(box, L"");
    send_keys({key_input(VK_RETURN, 0, 0), key_input(VK_RETURN, 0, KEYEVENTF_KEYUP)});
}

void ShownWindow::click_entry(const forms::Control& list, int index) {
    RECT entry{};
    SendMessageW(of(list), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&entry));
    POINT at{(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2};
    ClientToScreen(of(list), &at);
    click_on_screen(at);
    dispatch_arrived_input(*window_);
}

std::string text_of(HWND widget) {
    return forms::win32::window_text(widget).text;
}

namespace {

Lines entries(HWND widget, UINT count_message, UINT length_message, UINT text_message) {
    Lines found;
    const LRESULT count = SendMessageW(widget, count_message, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        std::wstring entry(SendMessageW(widget, length_message, index, 0) + 1, L'\0');
        SendMessageW(widget, text_message, index, reinterpret_cast<LPARAM>(entry.data()));
        found.push_back(forms::win32::to_cp1251(entry.c_str()).text);  // up to its NUL
    }
    return found;
}

}  // namespace

Lines list_entries(HWND list) {
    return entries(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

Lines combo_entries(HWND combo) {
    return entries(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

std::string misplacement(const ShownWindow& window, const forms::Control& control) {
    forms::Rect place = control.rect();
    for (const forms::Control* c = control.container(); c && c->kind() != forms::Kind::Form;
         c = c->container()) {
        place.left += c->rect().left;
        place.top += c->rect().top;
    }
    const int dpi = forms::win32::dpi_of(window.handle());
    auto pixels = [dpi](int twips) { return forms::twips_to_pixels(twips, dpi); };
    RECT shown{};
    GetWindowRect(window.of(control), &shown);
    MapWindowPoints(nullptr, window.handle(), reinterpret_cast<POINT*>(&shown), 2);
    const RECT wanted{pixels(place.left), pixels(place.top),
                      pixels(place.left) + pixels(place.width),
                      pixels(place.top) + pixels(place.height)};
    if (EqualRect(&shown, &wanted)) return "";
    auto text = [](const RECT& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
               std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
    };
    return control.name() + " at " + text(shown) + ", not " + text(wanted);
}

}  // namespace zorvan::program_tests
