// The window itself: its widgets made from the form, showing it, finding a
// control's widget, and waiting for events.
#include "window.h"

#include <chrono>

#include "dialog_owner.h"
#include "display.h"
#include "fl_headers.h"
#include "forms/twips.h"
#include "widget_factory.h"
#include "widgets.h"
#include "window_hints.h"
#include "window_mirror.h"

namespace forms::fltk {

FormWindow::FormWindow(Form& form) : form_(form), dpi_(screen_dpi()) {
    build();
    form_.set_observer(this);
    Fl::event_dispatch(dispatch);
    live_windows().push_back(this);
}

FormWindow::~FormWindow() {
    auto& live = live_windows();
    std::erase(live, this);
    disown_dialogs(*this);
    if (form_.observer() == this) form_.set_observer(nullptr);
}

void FormWindow::build() {
    const int width = twips_to_pixels(form_.rect().width, dpi_);
    const int height = twips_to_pixels(form_.rect().height, dpi_);
    window_ = std::make_unique<Fl_Double_Window>(width, height);
    window_->end();
    window_->size_range(width, height, width, height);
    window_->callback(close_callback, this);
    widgets_[&form_] = window_.get();
    mirror_text(*window_, form_);
    for (const auto& control : form_.controls()) add_widget(*control);
    mirror_enabled(*window_, form_);
}

void FormWindow::add_widget(Control& control) {
    const Control* container = control.container() ? control.container() : &form_;
    const auto found = widgets_.find(container);
    Fl_Group* group = found == widgets_.end() ? nullptr : found->second->as_group();
    if (group == nullptr) return;
    // Widgets inside a frame are placed in window coordinates, as the frame is.
    const bool in_window = container == &form_;
    const int base_x = in_window ? 0 : group->x(), base_y = in_window ? 0 : group->y();
    const Rect rect = control.rect();
    const PixelBox box{base_x + twips_to_pixels(rect.left, dpi_),
                       base_y + twips_to_pixels(rect.top, dpi_), twips_to_pixels(rect.width, dpi_),
                       twips_to_pixels(rect.height, dpi_)};
    Fl_Widget* widget = make_widget(control, box, dpi_);
    if (widget == nullptr) return;
    group->add(widget);
    widgets_[&control] = widget;
    controls_[widget] = &control;
    bind(*widget, control);
    mirror_all(*widget, control);
}

void FormWindow::bind(Fl_Widget& widget, Control& control) {
    Binding* binding = &bindings_.emplace_back(Binding{this, &control});
    if (control.kind() == Kind::ComboBox) {
        auto& combo = static_cast<ComboWidget&>(widget);
        combo.input()->callback(widget_callback, binding);
        combo.menubutton()->callback(widget_callback, binding);
        combo.menubutton()->clear_visible_focus();
        return;
    }
    if (control.kind() != Kind::Frame) widget.callback(widget_callback, binding);
}

void FormWindow::show() {
    window_->show();
    mark_as_dialog(*window_);
    keep_out_of_taskbar(*window_);
    own_dialogs(*this);
    show_model_focus();
}

bool FormWindow::running() const {
    return window_->shown() && !form_.ended();
}

// Asked on every change a control reports, mostly of the one last asked for,
// so the last widget found is kept at hand; a widget lives as long as its window.
Fl_Widget* FormWindow::widget(const Control& control) const {
    if (&control == last_control_) return last_widget_;
    auto found = widgets_.find(&control);
    if (found == widgets_.end()) return nullptr;
    last_control_ = &control;
    last_widget_ = found->second;
    return last_widget_;
}

Control* FormWindow::control_of(const Fl_Widget* widget) const {
    for (; widget != nullptr; widget = widget->parent()) {
        auto found = controls_.find(widget);
        if (found != controls_.end()) return found->second;
    }
    return nullptr;
}

// The window manager may leave the keyboard nowhere once a dialog has gone;
// showing a shown window asks it to raise and activate it again.
void FormWindow::restore_focus() {
    if (!running()) return;
    window_->show();
    show_model_focus();
}

bool FormWindow::pump_until(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Fl::wait(0.02);
    }
    return true;
}

}  // namespace forms::fltk
