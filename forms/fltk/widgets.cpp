#include "widgets.h"

#include "fl_headers.h"

namespace forms::fltk {

namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;

bool released_inside(int event, const Fl_Widget& widget) {
    return event == FL_RELEASE && Fl::event_button() == FL_LEFT_MOUSE && Fl::event_inside(&widget);
}

}  // namespace

FrameBox::FrameBox(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
    box(FL_NO_BOX);
    // Inside: the caption is drawn here, in the border's gap, not by the parent above it.
    align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
    end();
}

void FrameBox::draw() {
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_color(color());
        fl_rectf(x(), y(), w(), h());
        fl_font(labelfont(), labelsize());
        const int line_top = y() + fl_height() / 2;
        fl_draw_box(FL_ENGRAVED_FRAME, x(), line_top, w(), y() + h() - line_top, color());
        draw_caption(line_top);
    }
    draw_children();
}

void FrameBox::draw_caption(int line_top) {
    if (!label() || !*label()) return;
    int caption_w = 0, caption_h = 0;
    fl_measure(label(), caption_w, caption_h, 1);
    const int left = x() + kCaptionIndent;
    fl_color(color());
    fl_rectf(left - kCaptionPadding, line_top - 1, caption_w + 2 * kCaptionPadding, 3);
    draw_label(left, y(), caption_w, fl_height(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
}

TextLabel::TextLabel(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {}

int TextLabel::handle(int event) {
    if (event == FL_PUSH) return 1;
    if (released_inside(event, *this)) {
        do_callback();
        return 1;
    }
    return Fl_Box::handle(event);
}

void TextLabel::draw() {
    draw_box();
    // Fl_Widget::draw_label() keeps left and right aligned captions 3 pixels
    // off the edges; a Windows label has no such margin, and its captions are
    // laid out to fit without it ("Путь №1" in 49 pixels).
    draw_label(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()),
               h() - Fl::box_dh(box()), align());
}

PictureBox::PictureBox(int x, int y, int w, int h, const Picture* picture)
    : Fl_Widget(x, y, w, h), picture_(picture) {}

int PictureBox::handle(int event) {
    if (event == FL_PUSH) return 1;
    if (released_inside(event, *this)) {
        do_callback();
        return 1;
    }
    return Fl_Widget::handle(event);
}

void PictureBox::draw() {
    fl_push_clip(x(), y(), w(), h());
    fl_color(parent() ? parent()->color() : color());
    fl_rectf(x(), y(), w(), h());
    if (picture_ && picture_->rgb && picture_->width > 0 && picture_->height > 0)
        fl_draw_image(picture_->rgb, x(), y(), picture_->width, picture_->height, 3);
    fl_pop_clip();
}

ComboWidget::ComboWidget(int x, int y, int w, int h) : Fl_Input_Choice(x, y, w, h) {
    publish();
}

void ComboWidget::add_entries(std::vector<std::string> labels) {
    for (std::string& label : labels) labels_.push_back(std::move(label));
    publish();
}

void ComboWidget::clear_entries() {
    labels_.clear();
    publish();
}

void ComboWidget::publish() {
    items_.clear();
    for (const std::string& label : labels_) {
        Fl_Menu_Item item{};
        item.text = label.c_str();
        items_.push_back(item);
    }
    items_.push_back(Fl_Menu_Item{});  // the end mark
    menubutton()->menu(items_.data());
}

}  // namespace forms::fltk
