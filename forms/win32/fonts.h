#pragma once
// The fonts of one window at one DPI: the system's message font face at
// 8.25 points for most controls, and a font of their own for controls whose
// appearance asks for one.
#include <utility>
#include <vector>

#include "forms/control.h"
#include "windows_api.h"

namespace forms::win32 {

class Fonts {
  public:
    explicit Fonts(int dpi);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The font a control with this appearance shows its text in; owned here.
    HFONT font_for(const Appearance& appearance);

  private:
    LOGFONTW wanted(const Appearance& appearance) const;

    int dpi_;
    LOGFONTW dialog_;
    std::vector<std::pair<LOGFONTW, HFONT>> made_;
};

}  // namespace forms::win32
