#pragma once
// The few FLTK widgets the backend shapes after the model's controls.
// Each calls its callback (do_callback) for exactly the user actions the
// model forwards; the form window turns those into user_* calls.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "fl_headers.h"
#include "forms/control.h"

namespace forms::fltk {

// A frame: an engraved border whose caption sits in a gap of its top edge;
// the edge lies half a text line down, with a caption or without one.
class FrameBox final : public Fl_Group {
  public:
    FrameBox(int x, int y, int w, int h);

  protected:
    void draw() override;

  private:
    void draw_caption(int line_top);
};

// A label that takes clicks: callback on a release inside it. Its caption
// starts at its inner edge, as on Windows.
class TextLabel final : public Fl_Box {
  public:
    TextLabel(int x, int y, int w, int h);
    int handle(int event) override;

  protected:
    void draw() override;
};

// An image control: the picture at its top-left, cut off at its edges;
// callback on a release inside it.
class PictureBox final : public Fl_Widget {
  public:
    PictureBox(int x, int y, int w, int h, const Picture* picture);
    int handle(int event) override;

  protected:
    void draw() override;

  private:
    const Picture* picture_;
};

// A combo box: editable text and a drop-down list of entries shown as they
// are. The entries live here, not in FLTK's menu, whose add() would read
// '/', '&' and '|' in them and fold entries of equal text into one.
class ComboWidget final : public Fl_Input_Choice {
  public:
    ComboWidget(int x, int y, int w, int h);
    void add_entries(std::vector<std::string> labels);  // the menu is rebuilt once
    void clear_entries();
    std::size_t entry_count() const { return labels_.size(); }

  private:
    void publish();

    std::deque<std::string> labels_;  // a deque: its strings never move
    std::vector<Fl_Menu_Item> items_;
};

}  // namespace forms::fltk
