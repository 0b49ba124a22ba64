#include "window_mirror.h"

#include <algorithm>

#include "fl_headers.h"
#include "fltk_text.h"
#include "item_list.h"
#include "widgets.h"
#include "window.h"

namespace forms::fltk {

namespace {

void show_value(Fl_Input& input, const std::string& text) {
    if (edited_text(input.value()).text == text) return;
    input.value(value_text(text).c_str());
}

// A caption shows no more characters than its widget has pixels. The rest,
// however long, never reaches FLTK, which draws a line with one X request
// (X refuses one of 256 KiB and ends the program).
std::string_view shown_caption(const Fl_Widget& widget, std::string_view caption) {
    const auto most = static_cast<std::size_t>(std::max(1, widget.w() * widget.h()));
    return caption.substr(0, most);
}

}  // namespace

void mirror_text(Fl_Widget& widget, const Control& control) {
    switch (control.kind()) {
        case Kind::Form:
            widget.copy_label(value_text(control.text()).c_str());
            break;
        case Kind::Frame:
        case Kind::Label:
        case Kind::Button:
            widget.copy_label(label_text(shown_caption(widget, control.text())).c_str());
            break;
        case Kind::TextBox:
            show_value(static_cast<Fl_Input&>(widget), control.text());
            break;
        case Kind::ComboBox:
            show_value(*static_cast<ComboWidget&>(widget).input(), control.text());
            break;
        case Kind::ListBox:
        case Kind::Image:
            return;
    }
    widget.redraw();
}

// A list box draws from the model's entries itself; a drop-down list needs
// its own copy of each (at most the 255 computer numbers), of those it lacks.
void mirror_added_items(Fl_Widget& widget, const Control& control) {
    if (control.kind() == Kind::ListBox) static_cast<ItemList&>(widget).entries_added();
    if (control.kind() != Kind::ComboBox) return;
    auto& combo = static_cast<ComboWidget&>(widget);
    std::vector<std::string> labels;
    for (std::size_t i = combo.entry_count(); i < control.items().size(); ++i)
        labels.push_back(menu_text(control.items()[i]));
    combo.add_entries(std::move(labels));
}

void mirror_cleared_items(Fl_Widget& widget, const Control& control) {
    if (control.kind() == Kind::ListBox) static_cast<ItemList&>(widget).entries_cleared();
    if (control.kind() == Kind::ComboBox) static_cast<ComboWidget&>(widget).clear_entries();
}

void mirror_selection(Fl_Widget& widget, const Control& control) {
    const int line = control.selected_index() + 1;
    if (control.kind() == Kind::ListBox)
        static_cast<ItemList&>(widget).show_selection(control.selected_index());
    if (control.kind() == Kind::ComboBox) {
        Fl_Menu_Button& menu = *static_cast<ComboWidget&>(widget).menubutton();
        if (line == 0) {
            menu.value(static_cast<const Fl_Menu_Item*>(nullptr));
        } else {
            menu.value(line - 1);
        }
    }
}

void mirror_enabled(Fl_Widget& widget, const Control& control) {
    if (control.enabled()) {
        widget.activate();
    } else {
        widget.deactivate();
    }
}

void mirror_all(Fl_Widget& widget, const Control& control) {
    mirror_text(widget, control);
    mirror_added_items(widget, control);
    mirror_selection(widget, control);
    mirror_enabled(widget, control);
}

void FormWindow::changed(Control& control, Aspect aspect) {
    if (aspect == Aspect::Focus) {
        show_model_focus();
        return;
    }
    Fl_Widget* target = widget(control);
    if (target == nullptr) return;
    switch (aspect) {
        case Aspect::Text:
            mirror_text(*target, control);
            break;
        case Aspect::ItemsAdded:
            mirror_added_items(*target, control);
            break;
        case Aspect::ItemsCleared:
            mirror_cleared_items(*target, control);
            break;
        case Aspect::Selection:
            mirror_selection(*target, control);
            break;
        case Aspect::Enabled:
            mirror_enabled(*target, control);
            break;
        case Aspect::Focus:
            break;
    }
}

Fl_Widget* FormWindow::focus_target(const Control* control) const {
    if (control == nullptr) return nullptr;
    Fl_Widget* target = widget(*control);
    if (target && control->kind() == Kind::ComboBox)
        return static_cast<ComboWidget*>(target)->input();
    return target;
}

void FormWindow::show_model_focus() {
    if (!window_->shown()) return;
    Fl_Widget* target = focus_target(form_.focus());
    if (target && Fl::focus() != target) target->take_focus();
}

}  // namespace forms::fltk
