#pragma once
// The critical (stop) icon of a message box: a red disc with a white cross.
#include "fl_headers.h"

namespace forms::fltk {

class StopIcon final : public Fl_Widget {
  public:
    StopIcon(int x, int y, int size);

  protected:
    void draw() override;
};

}  // namespace forms::fltk
