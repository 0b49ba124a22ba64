#include "item_list.h"

#include <algorithm>

#include "fltk_text.h"

namespace forms::fltk {

namespace {

constexpr int kTextMargin = 3;  // pixels left and right of a row's text, as FLTK's browser
constexpr int kWheelRows = 3;   // rows a wheel notch scrolls, as a Windows list box

bool is_left_press() {
    return Fl::event_button() == FL_LEFT_MOUSE;
}

}  // namespace

ItemList::ItemList(int x, int y, int w, int h, const Items& entries)
    : Fl_Group(x, y, w, h), entries_(entries), scrollbar_(0, 0, 0, 0) {
    box(FL_DOWN_BOX);
    color(FL_BACKGROUND2_COLOR, FL_SELECTION_COLOR);
    const int bar = Fl::scrollbar_size();
    scrollbar_.resize(x + w - Fl::box_dx(box()) - bar, y + Fl::box_dy(box()), bar,
                      h - Fl::box_dh(box()));
    scrollbar_.linesize(1);
    scrollbar_.callback(scrolled, this);
    // A press on the bar leaves the keyboard focus with the list.
    scrollbar_.clear_visible_focus();
    scrollbar_.hide();
    end();
}

void ItemList::entries_added() {
    redraw();
}

void ItemList::entries_cleared() {
    top_ = 0;
    selected_ = -1;
    redraw();
}

void ItemList::show_selection(int index) {
    selected_ = index >= 0 && index < rows() ? index : -1;
    const int in_view = rows_in_view();
    if (selected_ >= 0 && (selected_ < top_ || selected_ >= top_ + in_view))
        scroll_to(selected_ - in_view / 2);
    redraw();
}

int ItemList::row_height() const {
    fl_font(text_font_, text_size_);
    return std::max(1, fl_height());
}

int ItemList::rows_in_view() const {
    return std::max(1, (h() - Fl::box_dh(box())) / row_height());
}

// No row is wider than the widget, and no character narrower than a pixel.
std::string ItemList::row_text(int index) const {
    if (index < 0 || index >= rows()) return {};
    const auto most = static_cast<std::size_t>(std::max(1, w()));
    return value_text(entries_[static_cast<std::size_t>(index)].substr(0, most));
}

void ItemList::lay_out() {
    const int in_view = rows_in_view();
    const int last_top = std::max(0, rows() - in_view);
    top_ = std::clamp(top_, 0, last_top);
    if (rows() * row_height() > h() - Fl::box_dh(box())) {
        scrollbar_.value(top_, in_view, 0, rows());
        scrollbar_.show();
    } else {
        scrollbar_.hide();
    }
}

void ItemList::scroll_to(int top) {
    const int clamped = std::clamp(top, 0, std::max(0, rows() - rows_in_view()));
    if (clamped == top_) return;
    top_ = clamped;
    redraw();
}

void ItemList::scroll_into_view(int index) {
    const int in_view = rows_in_view();
    if (index < top_) scroll_to(index);
    if (index >= top_ + in_view) scroll_to(index - in_view + 1);
}

bool ItemList::pick(int index) {
    scroll_into_view(index);
    if (index == selected_) return false;
    selected_ = index;
    redraw();
    return true;
}

int ItemList::row_at(int y) const {
    const int offset = y - (this->y() + Fl::box_dy(box()));
    if (offset < 0) return -1;
    const int index = top_ + offset / row_height();
    return index < rows() ? index : -1;
}

void ItemList::scrolled(Fl_Widget* scrollbar, void* self) {
    auto& list = *static_cast<ItemList*>(self);
    list.scroll_to(static_cast<int>(static_cast<Fl_Scrollbar*>(scrollbar)->value()));
}

int ItemList::handle(int event) {
    lay_out();
    switch (event) {
        case FL_FOCUS:
        case FL_UNFOCUS:
            return visible_focus() ? 1 : 0;
        case FL_KEYBOARD:
            return key(Fl::event_key()) ? 1 : 0;
        case FL_MOUSEWHEEL:
            if (Fl::event_dy() == 0) return 0;
            scroll_to(top_ + Fl::event_dy() * kWheelRows);
            return 1;
        case FL_PUSH:
            if (scrollbar_.visible() && Fl::event_inside(&scrollbar_)) break;
            if (Fl::visible_focus()) take_focus();
            if (!is_left_press()) return 1;
            // A click on an entry is a pick, also of the one already selected.
            if (const int index = row_at(Fl::event_y()); index >= 0) {
                pick(index);
                do_callback();
            }
            return 1;
        case FL_DRAG:
            if (Fl::pushed() != this || !is_left_press()) break;
            drag();
            return 1;
        case FL_RELEASE:
            return 1;
        default:
            break;
    }
    return Fl_Group::handle(event);
}

// The entry under the pointer; above or below the rows, the next one out of view.
void ItemList::drag() {
    if (rows() == 0) return;
    const int inner_top = y() + Fl::box_dy(box());
    const int inner_bottom = y() + h() - Fl::box_dy(box());
    int target = 0;
    if (Fl::event_y() < inner_top) {
        target = top_ - 1;
    } else if (Fl::event_y() >= inner_bottom) {
        target = top_ + rows_in_view();
    } else {
        target = top_ + (Fl::event_y() - inner_top) / row_height();
    }
    if (pick(std::clamp(target, 0, rows() - 1))) do_callback();
}

// The keys move the selection as in a Windows list box; on an empty list they
// are still taken, so they never move the focus.
bool ItemList::key(int key_code) {
    const int page = std::max(1, rows_in_view() - 1);
    const int from = selected_ < 0 ? top_ : selected_;
    int target = 0;
    switch (key_code) {
        case FL_Up:
            target = selected_ < 0 ? from : from - 1;
            break;
        case FL_Down:
            target = selected_ < 0 ? from : from + 1;
            break;
        case FL_Page_Up:
            target = from - page;
            break;
        case FL_Page_Down:
            target = from + page;
            break;
        case FL_Home:
            target = 0;
            break;
        case FL_End:
            target = rows() - 1;
            break;
        default:
            return false;
    }
    if (rows() > 0 && pick(std::clamp(target, 0, rows() - 1))) do_callback();
    return true;
}

void ItemList::draw() {
    lay_out();
    draw_box();
    const int left = x() + Fl::box_dx(box()), top = y() + Fl::box_dy(box());
    const int width = w() - Fl::box_dw(box()) - (scrollbar_.visible() ? scrollbar_.w() : 0);
    const int height = h() - Fl::box_dh(box());
    const int row = row_height();
    fl_push_clip(left, top, width, height);
    for (int index = top_, row_y = top; index < rows() && row_y < top + height;
         ++index, row_y += row) {
        draw_row(index, row_y, width);
    }
    fl_pop_clip();
    if (scrollbar_.visible()) draw_child(scrollbar_);
}

void ItemList::draw_row(int index, int y, int width) {
    const int left = x() + Fl::box_dx(box());
    const int height = row_height();
    Fl_Color text = FL_FOREGROUND_COLOR;
    if (index == selected_) {
        fl_color(active_r() ? selection_color() : fl_inactive(selection_color()));
        fl_rectf(left, y, width, height);
        text = fl_contrast(text, selection_color());
    }
    if (!active_r()) text = fl_inactive(text);
    fl_font(text_font_, text_size_);
    fl_color(text);
    // No '@' symbols, as the browser drew them with its format characters off.
    fl_draw(row_text(index).c_str(), left + kTextMargin, y, width - 2 * kTextMargin, height,
            FL_ALIGN_LEFT | FL_ALIGN_CLIP, nullptr, 0);
}

}  // namespace forms::fltk
