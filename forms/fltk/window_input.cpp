// Native to model: what the user did, told by FLTK's events and the widgets'
// callbacks, queued and handed to the model's user_* calls once FLTK has
// finished the event.
#include <algorithm>
#include <ranges>

#include "fl_headers.h"
#include "fltk_text.h"
#include "item_list.h"
#include "key_code.h"
#include "widgets.h"
#include "window.h"

namespace forms::fltk {

namespace {

bool is_enter(int key) {
    return key == FL_Enter || key == FL_KP_Enter;
}

// Input by which the user may move the focus (a click, a key); FLTK moves it
// by itself too, when a window comes back after a message box or a dialog
// (to its first widget that takes the focus), and that is no user's choice.
bool moves_focus(int event) {
    return event == FL_PUSH || event == FL_RELEASE || event == FL_KEYBOARD || event == FL_SHORTCUT;
}

bool takes_text(const Control& control) {
    return control.kind() == Kind::TextBox || control.kind() == Kind::ComboBox;
}

Fl_Input& text_input(Fl_Widget& widget, const Control& control) {
    if (control.kind() == Kind::ComboBox) return *static_cast<ComboWidget&>(widget).input();
    return static_cast<Fl_Input&>(widget);
}

}  // namespace

std::vector<FormWindow*>& FormWindow::live_windows() {
    static std::vector<FormWindow*> windows;
    return windows;
}

// Every FLTK event passes here: keys first reach the model's KeyPress and the
// focus order, then FLTK handles the event, then the user actions it produced
// run against the model, each window's focus follows, and an ended program's
// window closes.
int FormWindow::dispatch(int event, Fl_Window* target) {
    if (event == FL_KEYBOARD) {
        for (FormWindow* window : live_windows()) {
            if (window->before_key(target)) return 1;
        }
    }
    if (event == FL_PUSH) {
        for (FormWindow* window : live_windows()) window->before_push(target);
    }
    const int handled = Fl::handle_(event, target);
    const std::vector<FormWindow*> windows = live_windows();  // a reaction may close one
    for (FormWindow* window : windows) {
        auto& live = live_windows();
        if (std::find(live.begin(), live.end(), window) != live.end()) window->after_event(event);
    }
    return handled;
}

// True when the key is used up here and FLTK must not see it.
bool FormWindow::before_key(const Fl_Window* target) {
    // While a drop-down list is open (it grabs all input) its keys are its own.
    if (target != window_.get() || form_.ended() || Fl::grab() != nullptr) return false;
    const int key = Fl::event_key();
    if (key == FL_Tab && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
        form_.focus_next(Fl::event_state(FL_SHIFT) ? Direction::Backwards : Direction::Forwards);
        return true;
    }
    Control* control = control_of(Fl::focus());
    if (control == nullptr) return false;
    if (control->kind() == Kind::Button && is_enter(key)) {
        pending_.push_back({control, Action::Click, 0});
        return true;
    }
    if (!takes_text(*control)) return false;
    if (auto code = key_press_code()) control->user_key(*code);
    // FLTK 1.3 moves the focus on to the next widget on Enter in a one-line
    // input; a Windows edit box keeps it.
    if (is_enter(key)) return true;
    if (key != FL_Up && key != FL_Down) return false;
    // Up and Down step through a combo box's entries, as on Windows; FLTK
    // would move the focus instead.
    if (control->kind() == Kind::ComboBox) {
        const int next = control->selected_index() + (key == FL_Down ? 1 : -1);
        pending_.push_back({control, Action::Select, next});
    }
    return true;
}

// A press on a combo box's drop-down button gives the combo box the focus, as
// on Windows; FLTK's button would leave it where it was while its list runs.
void FormWindow::before_push(const Fl_Window* target) {
    if (target != window_.get() || form_.ended() || Fl::grab() != nullptr) return;
    for (Control* control : std::views::values(controls_)) {
        if (control->kind() != Kind::ComboBox || !control->usable()) continue;
        auto* combo = static_cast<ComboWidget*>(widget(*control));
        if (Fl::event_inside(combo->menubutton())) form_.set_focus(control);
    }
}

void FormWindow::after_event(int event) {
    flush();
    Control* focused = control_of(Fl::focus());
    if (focused && focused != form_.focus() && window_->shown()) {
        if (moves_focus(event)) {
            form_.set_focus(focused);
        } else {
            show_model_focus();
        }
    }
    if (form_.ended() && window_->shown()) window_->hide();
}

void FormWindow::widget_callback(Fl_Widget* widget, void* data) {
    const Binding& binding = *static_cast<Binding*>(data);
    Control& control = *binding.control;
    auto& pending = binding.window->pending_;
    switch (control.kind()) {
        case Kind::TextBox:
            pending.push_back({&control, Action::Edit, 0});
            break;
        case Kind::ComboBox:
            if (auto* menu = dynamic_cast<Fl_Menu_Button*>(widget)) {
                pending.push_back({&control, Action::Select, menu->value()});
            } else {
                pending.push_back({&control, Action::Edit, 0});
            }
            break;
        case Kind::ListBox:
            pending.push_back(
                {&control, Action::Select, static_cast<ItemList*>(widget)->selected()});
            break;
        default:
            pending.push_back({&control, Action::Click, 0});
            break;
    }
}

void FormWindow::close_callback(Fl_Widget*, void* self) {
    // FLTK closes a window on Escape; these windows close only by their close box.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    auto& window = *static_cast<FormWindow*>(self);
    window.form_.end();
    window.window_->hide();
}

// One reaction at a time: a reaction that waits (a message box) runs the
// events of its wait, but the actions still queued wait for it to end.
void FormWindow::flush() {
    if (flushing_) return;
    flushing_ = true;
    while (!pending_.empty()) {
        const PendingAction next = pending_.front();
        pending_.pop_front();
        perform(next);
    }
    flushing_ = false;
}

void FormWindow::perform(const PendingAction& pending) {
    Control& control = *pending.control;
    switch (pending.action) {
        case Action::Click:
            control.user_click();
            break;
        case Action::Select:
            if (pending.index >= 0) control.user_select(pending.index);
            break;
        case Action::Edit: {
            const EditedText edited = edited_text(text_input(*widget(control), control).value());
            control.user_set_text(edited.text,
                                  edited.unstorable ? Unstorable::Yes : Unstorable::No);
            break;
        }
    }
}

}  // namespace forms::fltk
