#include "forms/form.h"

#include <algorithm>

namespace forms {

Form::Form(std::string name, std::string caption, int client_width, int client_height)
    : Control(*this, Kind::Form, std::move(name), nullptr, Rect{0, 0, client_width, client_height},
              std::move(caption)) {}

Control& Form::add(Kind kind, std::string name, Control* container, Rect rect, std::string text) {
    controls_.push_back(std::make_unique<Control>(
        *this, kind, std::move(name), container ? container : this, rect, std::move(text)));
    return *controls_.back();
}

Control* Form::find(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) return control.get();
    }
    return nullptr;
}

void Form::set_focus_order(std::vector<Control*> order) {
    focus_order_ = std::move(order);
}

bool Form::can_focus(const Control* control) const {
    return control && control->usable() &&
           std::find(focus_order_.begin(), focus_order_.end(), control) != focus_order_.end();
}

void Form::set_focus(Control* control) {
    if (!can_focus(control) || control == focus_) return;
    focus_ = control;
    notify(Aspect::Focus);
}

void Form::focus_next(Direction direction) {
    const bool backwards = direction == Direction::Backwards;
    const int count = static_cast<int>(focus_order_.size());
    if (count == 0) return;
    auto here = std::find(focus_order_.begin(), focus_order_.end(), focus_);
    int start = here == focus_order_.end() ? (backwards ? 0 : -1)
                                           : static_cast<int>(here - focus_order_.begin());
    for (int step = 1; step <= count; ++step) {
        int i = ((start + (backwards ? -step : step)) % count + count) % count;
        if (can_focus(focus_order_[static_cast<std::size_t>(i)])) {
            set_focus(focus_order_[static_cast<std::size_t>(i)]);
            return;
        }
    }
}

void Form::load() {
    raise(Load);
    if (!can_focus(focus_)) {
        focus_ = nullptr;
        focus_next();
    }
}

}  // namespace forms
