// The window itself: creation, layout, the window procedure and the message loop.
#include "window.h"

#include <algorithm>

#include "dialog_owner.h"
#include "dpi.h"
#include "forms/twips.h"
#include "mute.h"
#include "widget_input.h"
#include "window_text.h"

namespace forms::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"ZorvanForm";
constexpr int kFirstControlId = 100;
constexpr int kComboEntriesShown = 8;

// A fixed dialog frame: no sizing border, no minimise or maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

void register_window_class(WNDPROC procedure) {
    static const bool registered = [procedure] {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // The program's own icon (resource 1, see cmake/program.rc.in); none in a test.
        window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(1));
        window_class.hIconSm = static_cast<HICON>(LoadImageW(
            window_class.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
            GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = kWindowClass;
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

// The control's place in the form's client area: containers add their offsets.
Rect in_form(const Control& control) {
    Rect place = control.rect();
    for (const Control* c = control.container(); c && c->kind() != Kind::Form; c = c->container()) {
        place.left += c->rect().left;
        place.top += c->rect().top;
    }
    return place;
}

// Tab stops first, in focus order, then the rest; frames last, below what they hold.
std::vector<Control*> creation_order(const Form& form) {
    std::vector<Control*> order(form.focus_order());
    for (const auto& control : form.controls()) {
        if (control->kind() != Kind::Frame &&
            std::find(order.begin(), order.end(), control.get()) == order.end()) {
            order.push_back(control.get());
        }
    }
    for (const auto& control : form.controls()) {
        if (control->kind() == Kind::Frame) order.push_back(control.get());
    }
    return order;
}

LONG height_of(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place.bottom - place.top;
}

// A closed combo box is as high as its text field lets it be; the field is
// resized until the box takes the height the form gives it. The field's
// height as set and as then told may differ, so each step corrects by what
// the box really measures.
void fit_closed_combo(HWND combo, int height) {
    SendMessageW(combo, CB_SETMINVISIBLE, kComboEntriesShown, 0);
    LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int step = 0; step < 3 && field > 0; ++step) {
        const LONG off_by = height - height_of(combo);
        if (off_by == 0) return;
        field += off_by;
        if (field <= 0) return;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
    }
}

}  // namespace

FormWindow::FormWindow(Form& form) : form_(form) {
    become_dpi_aware();
    Mute mute(muted_);
    create_window();
    if (!handle_) return;
    dpi_ = dpi_of(handle_);
    create_widgets();
    lay_out(dpi_);
    for (auto& widget : widgets_) EnableWindow(widget->hwnd, widget->control.usable());
    form_.set_observer(this);
}

FormWindow::~FormWindow() {
    if (form_.observer() == this) form_.set_observer(nullptr);
    disown_dialogs(handle_);
    if (handle_) DestroyWindow(handle_);
    if (owner_) DestroyWindow(owner_);
}

void FormWindow::create_window() {
    register_window_class(&FormWindow::window_proc);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    owner_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance,
                             nullptr);
    CreateWindowExW(kExStyle, kWindowClass, wide_text(form_.text()).c_str(), kStyle, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr, instance, this);
}

void FormWindow::create_widgets() {
    const std::vector<Control*>& tab_stops = form_.focus_order();
    bool all_made = true;
    for (Control* control : creation_order(form_)) {
        auto widget = std::make_unique<Widget>(*control);
        bool tab_stop = std::find(tab_stops.begin(), tab_stops.end(), control) != tab_stops.end();
        create_native(*widget, handle_, kFirstControlId + static_cast<int>(widgets_.size()),
                      tab_stop);
        all_made = all_made && widget->hwnd;
        if (widget->hwnd) watch_input(*widget);
        widgets_.push_back(std::move(widget));
    }
    created_ = all_made;
}

void FormWindow::lay_out(int dpi) {
    dpi_ = dpi;
    auto fonts = std::make_unique<Fonts>(dpi);
    auto pixels = [dpi](int twips) { return twips_to_pixels(twips, dpi); };
    for (auto& widget : widgets_) {
        const Rect place = in_form(widget->control);
        const bool combo = widget->control.kind() == Kind::ComboBox;
        // A combo box's window holds its dropped-down list as well.
        const int height = pixels(place.height) * (combo ? kComboEntriesShown + 1 : 1);
        SendMessageW(widget->hwnd, WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts->font_for(widget->control.appearance)), FALSE);
        SetWindowPos(widget->hwnd, nullptr, pixels(place.left), pixels(place.top),
                     pixels(place.width), height, SWP_NOZORDER | SWP_NOACTIVATE);
        if (combo) fit_closed_combo(widget->hwnd, pixels(place.height));
    }
    fonts_ = std::move(fonts);  // the old fonts go once no widget uses them
    const Rect client = form_.rect();
    SIZE outer = outer_size(pixels(client.width), pixels(client.height), kStyle, kExStyle, dpi);
    SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

void FormWindow::show() {
    own_dialogs(handle_);
    ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    UpdateWindow(handle_);
    show_focus();
}

void FormWindow::run_until_end() {
    while (!form_.ended() && !closed_) {
        MSG message;
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) break;
        dispatch(message);
    }
}

void FormWindow::pump_pending() {
    MSG message;
    while (!closed_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) dispatch(message);
}

void FormWindow::dispatch(MSG& message) {
    if (take_tab(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

HWND FormWindow::widget_handle(const Control& control) const {
    if (&control == &form_) return handle_;
    Widget* widget = widget_for(control);
    return widget ? widget->hwnd : nullptr;
}

Widget* FormWindow::widget_for(const Control& control) const {
    for (const auto& widget : widgets_) {
        if (&widget->control == &control) return widget.get();
    }
    return nullptr;
}

Widget* FormWindow::widget_from(HWND window) const {
    if (!window || GetParent(window) != handle_) return nullptr;
    std::size_t index = static_cast<std::size_t>(GetDlgCtrlID(window) - kFirstControlId);
    return index < widgets_.size() ? widgets_[index].get() : nullptr;
}

LRESULT CALLBACK FormWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<FormWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->handle_ = window;
    }
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    LRESULT result = self->handle_message(message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        disown_dialogs(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        self->closed_ = true;
    }
    return result;
}

LRESULT FormWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            if (lparam) on_command(reinterpret_cast<HWND>(lparam), HIWORD(wparam));
            return 0;
        case WM_CLOSE:
            on_close();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) break;
            on_activate();
            return 0;
        case WM_SETFOCUS:
            show_focus();
            return 0;
        case WM_DRAWITEM:
            on_draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        case WM_DPICHANGED:
            on_dpi_changed(LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
            return 0;
        case kThawMessage:
            on_thaw();
            return 0;
        case kComboTextMessage:
            if (Widget* widget = widget_from(reinterpret_cast<HWND>(lparam))) {
                widget->choosing = false;
                show_text(*widget);
            }
            return 0;
    }
    return DefWindowProcW(handle_, message, wparam, lparam);
}

// Activation would put the focus on the window itself; it belongs to the model's control.
void FormWindow::on_activate() {
    show_focus();
}

void FormWindow::on_draw_item(const DRAWITEMSTRUCT& item) {
    Widget* widget = widget_from(item.hwndItem);
    if (item.CtlType == ODT_STATIC && widget && widget->picture) {
        widget->picture->draw(item.hDC, item.rcItem, dpi_);
    }
}

void FormWindow::on_dpi_changed(int dpi, const RECT& suggested) {
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    lay_out(dpi);
}

}  // namespace forms::win32
