#pragma once
// A model form shown as an FLTK window, the two kept in step both ways:
// the program's changes reach the widgets through the Observer calls, and
// what the user does reaches the model through its user_* calls, made only
// after FLTK has finished handling the event (forms/control.h says why).
// run() drives one; tests drive one directly.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "fl_headers.h"
#include "forms/form.h"

namespace forms::fltk {

class FormWindow final : public Observer {
  public:
    // Builds the window and its widgets from the form as it stands now and
    // becomes the form's observer. Needs display_ready().
    explicit FormWindow(Form& form);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Shows the window; the focus goes to the form's focus control.
    void show();
    // Shown, and the program has not ended.
    bool running() const;
    // Puts the keyboard focus back on the form's focus control, as after a
    // message box or dialog that had it meanwhile.
    void restore_focus();

    Fl_Window& window() { return *window_; }
    Fl_Widget* widget(const Control& control) const;

    // Handles events until `done` holds (true) or `seconds` have passed (false).
    static bool pump_until(const std::function<bool()>& done, double seconds);

    void changed(Control& control, Aspect aspect) override;

  private:
    struct Binding {
        FormWindow* window;
        Control* control;
    };
    enum class Action { Click, Select, Edit };
    struct PendingAction {
        Control* control;
        Action action;
        int index;
    };

    // window.cpp: the window and its widgets.
    void build();
    void add_widget(Control& control);
    void bind(Fl_Widget& widget, Control& control);
    Control* control_of(const Fl_Widget* widget) const;

    // window_input.cpp: what the user did, to the model.
    static std::vector<FormWindow*>& live_windows();
    static void widget_callback(Fl_Widget* widget, void* binding);
    static void close_callback(Fl_Widget* window, void* self);
    static int dispatch(int event, Fl_Window* target);
    bool before_key(const Fl_Window* target);
    void before_push(const Fl_Window* target);
    void after_event(int event);
    void flush();
    void perform(const PendingAction& pending);

    // window_mirror.cpp: the program's changes, to the widgets.
    Fl_Widget* focus_target(const Control* control) const;
    void show_model_focus();

    Form& form_;
    int dpi_;
    std::unique_ptr<Fl_Double_Window> window_;
    std::map<const Control*, Fl_Widget*> widgets_;
    std::map<const Fl_Widget*, Control*> controls_;
    mutable const Control* last_control_ = nullptr;  // the last widget() answer
    mutable Fl_Widget* last_widget_ = nullptr;
    std::deque<Binding> bindings_;  // a deque: callbacks keep pointers into it
    std::deque<PendingAction> pending_;
    bool flushing_ = false;
};

}  // namespace forms::fltk
