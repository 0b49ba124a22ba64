#include "alert_text.h"

#include <algorithm>

#include "fl_headers.h"

namespace forms::fltk {

namespace {

// fl_measure() gives a width cut to whole pixels: drawn in exactly that width,
// the line's last word would go to a line of its own.
constexpr int kMeasureRounding = 2;

// FLTK wraps only between words; a line break goes where a word reaches
// `widest`. Needs the font set.
std::string with_long_words_broken(const std::string& label, int widest) {
    std::string broken;
    double word = 0;  // the width of the word so far
    for (std::size_t at = 0; at < label.size();) {
        const auto length = static_cast<std::size_t>(std::max(1, fl_utf8len1(label[at])));
        const std::string character = label.substr(at, length);
        at += length;
        if (character == " " || character == "\n") {
            word = 0;
        } else {
            const double width = fl_width(character.c_str(), static_cast<int>(character.size()));
            if (word > 0 && word + width > widest) {
                broken += '\n';
                word = 0;
            }
            word += width;
        }
        broken += character;
    }
    return broken;
}

}  // namespace

AlertText laid_out(const std::string& label, const FontChoice& font, int widest) {
    fl_font(font.face, font.pixels);
    AlertText text{label};
    fl_measure(text.label.c_str(), text.width, text.height, 1);  // a width of 0 wraps nothing
    if (text.width + kMeasureRounding > widest) {
        text.label = with_long_words_broken(label, widest - kMeasureRounding);
        text.width = widest - kMeasureRounding;
        fl_measure(text.label.c_str(), text.width, text.height, 1);
    }
    text.width += kMeasureRounding;
    return text;
}

}  // namespace forms::fltk
