#pragma once
// A message box's text laid out as a Windows message box lays out its own:
// each line as it is while the box may grow, wrapped only where it is wider.
#include <string>

#include "fonts.h"

namespace forms::fltk {

struct AlertText {
    std::string label;  // to draw wrapped in a box `width` wide
    int width = 0, height = 0;
};

// The label (FLTK's UTF-8, '\n' between lines) in the font, at most `widest`
// pixels wide: wrapped between words, and a word wider than that (a long
// path) broken where it reaches the edge.
AlertText laid_out(const std::string& label, const FontChoice& font, int widest);

}  // namespace forms::fltk
