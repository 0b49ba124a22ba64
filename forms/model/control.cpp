#include "forms/control.h"

#include "forms/form.h"
#include "forms/keys.h"

namespace forms {

Control::Control(Form& form, Kind kind, std::string name, Control* container, Rect rect,
                 std::string text)
    : form_(form),
      kind_(kind),
      name_(std::move(name)),
      container_(container),
      rect_(rect),
      text_(std::move(text)) {}

bool Control::usable() const {
    for (const Control* c = this; c != nullptr; c = c->container_) {
        if (!c->enabled_) return false;
    }
    return true;
}

void Control::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    notify(Aspect::Enabled);
}

void Control::set_text(std::string_view text) {
    require(has_text(), "set_text");
    store_text(text, Unstorable::No);
}

void Control::add_item(std::string_view item) {
    require(holds_entries(), "add_item");
    items_.push_back(item);
    notify(Aspect::ItemsAdded);
}

void Control::add_items(std::span<const std::string_view> more) {
    require(holds_entries(), "add_items");
    if (more.empty()) return;
    items_.append(more);
    notify(Aspect::ItemsAdded);
}

void Control::add_lines(std::string_view lines) {
    require(holds_entries(), "add_lines");
    if (lines.empty()) return;
    items_.append_lines(lines);
    notify(Aspect::ItemsAdded);
}

void Control::reserve_items(std::size_t text_bytes, std::size_t entries) {
    require(holds_entries(), "reserve_items");
    items_.reserve(text_bytes, entries);
}

void Control::clear() {
    require(holds_entries(), "clear");
    if (items_.empty() && selected_ < 0) return;
    items_.clear();
    selected_ = -1;
    notify(Aspect::ItemsCleared);
}

std::string Control::selected_item() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return {};
    return std::string(items_[static_cast<std::size_t>(selected_)]);
}

void Control::set_selected_index(int index) {
    require(holds_entries(), "set_selected_index");
    if (index < -1 || index >= static_cast<int>(items_.size())) return;
    selected_ = index;
    notify(Aspect::Selection);
    if (index >= 0 && kind_ == Kind::ListBox) raise(Click);
}

void Control::user_click() {
    if (!usable() || form_.ended()) return;
    raise(Click);
}

void Control::user_select(int index) {
    require(holds_entries(), "user_select");
    if (!usable() || form_.ended()) return;
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    selected_ = index;
    notify(Aspect::Selection);
    if (kind_ == Kind::ComboBox) set_text(std::string(items_[static_cast<std::size_t>(index)]));
    raise(Click);
}

void Control::user_set_text(std::string_view text, Unstorable unstorable) {
    require(takes_text_events(), "user_set_text");
    if (!usable() || form_.ended()) return;
    store_text(text, unstorable);
}

void Control::user_key(int key_code) {
    if (!usable() || form_.ended()) return;
    if (KeyPress) {
        auto handler = KeyPress;
        handler(key_code);
    }
}

void Control::user_type(std::string_view keys) {
    require(takes_text_events(), "user_type");
    for (char key : keys) {
        user_key(static_cast<unsigned char>(key));
        if (!usable() || form_.ended()) return;
        type_key(static_cast<unsigned char>(key));
    }
}

void Control::type_key(unsigned char key) {
    if (key == kBackspace) {
        if (text_.empty()) return;
        std::string shorter = text_;
        shorter.pop_back();
        user_set_text(shorter);
    } else if (key >= ' ') {
        user_set_text(text_ + static_cast<char>(key));
    }
}

void Control::store_text(std::string_view text, Unstorable unstorable) {
    holds_unstorable_ = unstorable == Unstorable::Yes;
    if (text_ == text) return;
    text_.assign(text);
    notify(Aspect::Text);
    if (takes_text_events()) raise(Change);
}

void Control::require(bool honoured, std::string_view call) const {
    if (honoured) return;
    throw Misuse(std::string(call) + " is never honoured by " + std::string(name_of(kind_)) + " " +
                 name_);
}

void Control::raise(const std::function<void()>& handler) {
    if (!handler || form_.ended()) return;
    auto copy = handler;
    copy();
}

void Control::notify(Aspect aspect) {
    if (Observer* observer = form_.observer()) observer->changed(*this, aspect);
}

}  // namespace forms
