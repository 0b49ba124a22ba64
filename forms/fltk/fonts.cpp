#include "fonts.h"

#include <cmath>
#include <string>

#include "fl_headers.h"
#include "forms/twips.h"

namespace forms::fltk {

namespace {

constexpr double kDialogPoints = 8.25;
constexpr int kTwipsPerPoint = 20;
constexpr Fl_Labeltype kUnderlinedLabel = FL_FREE_LABELTYPE;
constexpr Fl_Font kDialogFace = FL_FREE_FONT, kDialogBoldFace = FL_FREE_FONT + 1;

// The dialog font by the family that fontconfig matches with Arial's metrics
// (Liberation Sans), which is close to the Windows dialog font; without it
// fontconfig falls back to its sans face. FLTK's Xft names: ' ' plain, 'B' bold.
void register_dialog_faces() {
    static const bool registered =
        (Fl::set_font(kDialogFace, " Arial"), Fl::set_font(kDialogBoldFace, "BArial"), true);
    (void)registered;
}

int points_to_pixels(double points, int dpi) {
    return twips_to_pixels(static_cast<int>(std::lround(points * kTwipsPerPoint)), dpi);
}

// The text of one line as drawn: "@@" stands for one '@'.
std::string drawn_line(std::string line) {
    for (std::size_t at = line.find("@@"); at != std::string::npos; at = line.find("@@", at + 1))
        line.erase(at, 1);
    return line;
}

int block_top(int y, int h, int block_height, Fl_Align align) {
    if (align & FL_ALIGN_TOP) return y;
    if (align & FL_ALIGN_BOTTOM) return y + h - block_height;
    return y + (h - block_height) / 2;
}

int line_left(int x, int w, int line_width, Fl_Align align) {
    if (align & FL_ALIGN_LEFT) return x;
    if (align & FL_ALIGN_RIGHT) return x + w - line_width;
    return x + (w - line_width) / 2;
}

// FLTK 1.3 has no underlined faces: the normal label, then a line under each
// of its lines (labels that need it do not wrap).
void draw_underlined(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    fl_font(label->font, label->size);
    fl_color(label->color);
    fl_draw(label->value, x, y, w, h, align, label->image);
    if (label->value == nullptr) return;
    const std::string text = label->value;
    int block_width = 0, block_height = 0;
    fl_measure(label->value, block_width, block_height, 1);
    int baseline = block_top(y, h, block_height, align) + fl_height() - fl_descent() + 1;
    for (std::size_t start = 0; start <= text.size(); baseline += fl_height()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = drawn_line(text.substr(start, end - start));
        int width = static_cast<int>(fl_width(line.c_str()));
        int left = line_left(x, w, width, align);
        if (width > 0) fl_line(left, baseline, left + width - 1, baseline);
        start = end + 1;
    }
}

void measure_underlined(const Fl_Label* label, int& width, int& height) {
    fl_font(label->font, label->size);
    fl_measure(label->value, width, height, 1);
}

}  // namespace

FontChoice font_for(const Appearance& appearance, int dpi) {
    register_dialog_faces();
    FontChoice font;
    font.face = appearance.bold ? kDialogBoldFace : kDialogFace;
    font.pixels = points_to_pixels(appearance.points > 0 ? appearance.points : kDialogPoints, dpi);
    font.underlined = appearance.underlined;
    return font;
}

void apply_label_font(Fl_Widget& widget, const FontChoice& font) {
    static const bool registered =
        (Fl::set_labeltype(kUnderlinedLabel, draw_underlined, measure_underlined), true);
    (void)registered;
    widget.labelfont(font.face);
    widget.labelsize(font.pixels);
    if (font.underlined) widget.labeltype(kUnderlinedLabel);
}

}  // namespace forms::fltk
