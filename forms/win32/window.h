#pragma once
// One form shown as a top-level window of native controls, kept in step with
// the model both ways: the program's changes come in as the form's Observer,
// the user's actions go out through the controls' user_* calls at once
// (forms/control.h says why).
// run() drives it; the backend's tests build one directly.
#include <memory>
#include <vector>

#include "fonts.h"
#include "forms/form.h"
#include "widget.h"
#include "windows_api.h"

namespace forms::win32 {

class FormWindow final : public Observer {
  public:
    // Creates the window hidden, with every control as the model holds it now.
    explicit FormWindow(Form& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    bool created() const { return created_; }
    void show();
    // Dispatches input until the window is closed or the program has ended.
    void run_until_end();
    // Dispatches what is waiting and returns (tests).
    void pump_pending();

    HWND handle() const { return handle_; }
    HWND widget_handle(const Control& control) const;  // nullptr when not shown

    void changed(Control& control, Aspect aspect) override;

  private:
    // Posted when a reaction first adds entries; lists redraw once it has ended.
    static constexpr UINT kThawMessage = WM_APP + 1;
    // Posted after a choice from a combo box's list; see on_combo_choice.
    static constexpr UINT kComboTextMessage = WM_APP + 2;

    // window.cpp: the window, its controls, its messages.
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);
    void create_window();
    void create_widgets();
    void lay_out(int dpi);
    void dispatch(MSG& message);
    void on_activate();
    void on_draw_item(const DRAWITEMSTRUCT& item);
    void on_dpi_changed(int dpi, const RECT& suggested);
    Widget* widget_for(const Control& control) const;
    Widget* widget_from(HWND window) const;

    // window_input.cpp: what the user did, to the model.
    bool take_tab(const MSG& message);
    void on_command(HWND from, int code);
    void on_close();
    void on_combo_choice(Widget& widget);
    void take_user_text(Widget& widget);
    void take_user_selection(Widget& widget, UINT get_selection);

    // window_mirror.cpp: the program's changes, to the widgets.
    void show_text(Widget& widget);
    void show_new_entries(Widget& widget);
    void show_cleared(Widget& widget);
    void show_selection(Widget& widget);
    void show_enabled();
    void show_focus();
    void freeze(Widget& widget);
    void on_thaw();
    void make_room(Widget& widget);

    Form& form_;
    HWND owner_ = nullptr;  // hidden; an owned window stays out of the task bar
    HWND handle_ = nullptr;
    int dpi_ = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<Fonts> fonts_;
    std::vector<std::unique_ptr<Widget>> widgets_;
    int muted_ = 0;  // > 0 while the backend itself updates widgets
    bool thaw_posted_ = false;
    bool created_ = false;
    bool closed_ = false;
};

}  // namespace forms::win32
