#include "widget.h"

#include "window_text.h"

namespace forms::win32 {

namespace {

struct NativeClass {
    const wchar_t* name;
    DWORD style;
    DWORD ex_style;
};

DWORD label_style(const Appearance& appearance) {
    // Static texts wrap at word ends in both alignments; '&' is shown as it is.
    return (appearance.centred ? SS_CENTER : SS_LEFT) | SS_NOPREFIX | SS_NOTIFY |
           (appearance.single_border ? WS_BORDER : 0);
}

NativeClass native_class(const Control& control) {
    switch (control.kind()) {
        case Kind::Frame:
            return {L"BUTTON", BS_GROUPBOX, 0};
        case Kind::Label:
            return {L"STATIC", label_style(control.appearance), 0};
        case Kind::TextBox:
            return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Kind::ListBox:
            // The height the form gives, not shortened to whole entries.
            return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE};
        case Kind::ComboBox:
            return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
        case Kind::Button:
            return {L"BUTTON", BS_PUSHBUTTON, 0};
        case Kind::Image:
            return {L"STATIC", SS_OWNERDRAW | SS_NOTIFY, 0};
        case Kind::Form:
            break;
    }
    return {L"STATIC", 0, 0};
}

void fill_entries(const Widget& widget, UINT add_message, UINT select_message) {
    for (std::string_view item : widget.control.items()) {
        SendMessageW(widget.hwnd, add_message, 0,
                     reinterpret_cast<LPARAM>(wide_text(item).c_str()));
    }
    SendMessageW(widget.hwnd, select_message, static_cast<WPARAM>(widget.control.selected_index()),
                 0);
}

void fill(Widget& widget) {
    switch (widget.control.kind()) {
        case Kind::ListBox:
            // Storage for all of them at once (a list box grows its own in small steps).
            widget.room = widget.control.items().size();
            SendMessageW(widget.hwnd, LB_INITSTORAGE, widget.room, 0);
            fill_entries(widget, LB_ADDSTRING, LB_SETCURSEL);
            break;
        case Kind::ComboBox:
            fill_entries(widget, CB_ADDSTRING, CB_SETCURSEL);
            // Choosing an entry put that entry's text in; the model's text stands.
            set_window_text(widget.hwnd, widget.control.text());
            break;
        case Kind::Image:
            if (widget.control.appearance.picture) {
                widget.picture = std::make_unique<PictureBits>(*widget.control.appearance.picture);
            }
            break;
        default:
            break;
    }
}

HWND typing_window(const Widget& widget) {
    if (widget.control.kind() == Kind::TextBox) return widget.hwnd;
    if (widget.control.kind() != Kind::ComboBox) return nullptr;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(widget.hwnd, &info) ? info.hwndItem : nullptr;
}

}  // namespace

void create_native(Widget& widget, HWND parent, int id, bool tab_stop) {
    NativeClass native = native_class(widget.control);
    const bool shows_text = widget.control.kind() != Kind::Image;
    std::wstring text = shows_text ? wide_text(widget.control.text()) : std::wstring();
    // Clipped by its siblings: a widget never paints over one that lies on it
    // (frames lie below what they hold, labels below the boxes they touch).
    DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | native.style | (tab_stop ? WS_TABSTOP : 0);
    widget.hwnd = CreateWindowExW(native.ex_style, native.name, text.c_str(), style, 0, 0, 0, 0,
                                  parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    if (!widget.hwnd) return;
    widget.own_procedure = reinterpret_cast<WNDPROC>(GetClassLongPtrW(widget.hwnd, GCLP_WNDPROC));
    widget.typing = typing_window(widget);
    fill(widget);
}

}  // namespace forms::win32
