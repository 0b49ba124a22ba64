#include "widget_factory.h"

#include "fl_headers.h"
#include "fonts.h"
#include "item_list.h"
#include "widgets.h"

namespace forms::fltk {

namespace {

// Labels wrap at word boundaries whether or not they were meant for several
// lines, as Windows labels do; what does not fit is cut off.
Fl_Align label_alignment(const Appearance& appearance) {
    Fl_Align align = FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP | FL_ALIGN_WRAP;
    if (!appearance.centred) align |= FL_ALIGN_LEFT;
    return align;
}

Fl_Widget* make_label(const Control& control, PixelBox box, const FontChoice& font) {
    auto* label = new TextLabel(box.x, box.y, box.w, box.h);
    // A flat box repaints its background, so a shorter new caption leaves no trace.
    label->box(control.appearance.single_border ? FL_BORDER_BOX : FL_FLAT_BOX);
    label->align(label_alignment(control.appearance));
    apply_label_font(*label, font);
    return label;
}

Fl_Widget* make_frame(PixelBox box, const FontChoice& font) {
    auto* frame = new FrameBox(box.x, box.y, box.w, box.h);
    apply_label_font(*frame, font);
    return frame;
}

Fl_Widget* make_text_box(PixelBox box, const FontChoice& font) {
    auto* input = new Fl_Input(box.x, box.y, box.w, box.h);
    input->textfont(font.face);
    input->textsize(font.pixels);
    input->when(FL_WHEN_CHANGED);
    return input;
}

Fl_Widget* make_list_box(const Control& control, PixelBox box, const FontChoice& font) {
    auto* list = new ItemList(box.x, box.y, box.w, box.h, control.items());
    list->textfont(font.face);
    list->textsize(font.pixels);
    return list;
}

Fl_Widget* make_combo_box(PixelBox box, const FontChoice& font) {
    auto* combo = new ComboWidget(box.x, box.y, box.w, box.h);
    combo->textfont(font.face);
    combo->textsize(font.pixels);
    combo->menubutton()->textfont(font.face);
    combo->menubutton()->textsize(font.pixels);
    combo->input()->when(FL_WHEN_CHANGED);
    return combo;
}

Fl_Widget* make_button(PixelBox box, const FontChoice& font) {
    auto* button = new Fl_Button(box.x, box.y, box.w, box.h);
    apply_label_font(*button, font);
    return button;
}

}  // namespace

Fl_Widget* make_widget(const Control& control, PixelBox box, int dpi) {
    // New widgets must not land in whatever group happens to be open.
    Fl_Group::current(nullptr);
    const FontChoice font = font_for(control.appearance, dpi);
    switch (control.kind()) {
        case Kind::Frame:
            return make_frame(box, font);
        case Kind::Label:
            return make_label(control, box, font);
        case Kind::TextBox:
            return make_text_box(box, font);
        case Kind::ListBox:
            return make_list_box(control, box, font);
        case Kind::ComboBox:
            return make_combo_box(box, font);
        case Kind::Button:
            return make_button(box, font);
        case Kind::Image:
            return new PictureBox(box.x, box.y, box.w, box.h, control.appearance.picture);
        case Kind::Form:
            break;
    }
    return nullptr;
}

}  // namespace forms::fltk
