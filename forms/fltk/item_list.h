#pragma once
// A list box drawn straight from the model's entries. Only the rows in view
// are converted to UTF-8 and drawn, and of each only as much as the row can
// show: a list of a million names costs nothing to fill or clear, and a line
// of any length draws like a short one (FLTK hands a whole string to X, which
// refuses one of 256 KiB with BadLength).
//
// It looks and behaves as FLTK's hold browser did: one selected row, a
// vertical scroll bar only when the rows do not fit, a click picks the entry
// under the pointer (the selected one too), a click on empty space keeps the
// selection, dragging and the arrow, page and Home/End keys move it, and the
// wheel scrolls. The callback runs for exactly those picks.
#include <string>

#include "fl_headers.h"
#include "forms/items.h"

namespace forms::fltk {

class ItemList final : public Fl_Group {
  public:
    ItemList(int x, int y, int w, int h, const Items& entries);
    int handle(int event) override;

    void textfont(Fl_Font font) { text_font_ = font; }
    void textsize(Fl_Fontsize size) { text_size_ = size; }

    // The model added entries or cleared them; laid out again when next drawn.
    void entries_added();
    void entries_cleared();
    // The entry the program selected (-1: none), scrolled to the middle when out of view.
    void show_selection(int index);

    int rows() const { return static_cast<int>(entries_.size()); }  // one per entry
    int selected() const { return selected_; }                      // -1: none
    int top() const { return top_; }                                // the first row in view
    int row_height() const;
    // What row `index` shows, in UTF-8: the start of its entry that fits.
    std::string row_text(int index) const;

  protected:
    void draw() override;

  private:
    int rows_in_view() const;  // whole rows
    void lay_out();
    void scroll_to(int top);
    void scroll_into_view(int index);
    bool pick(int index);  // selects it, scrolled into view: true when it changed
    int row_at(int y) const;
    bool key(int key_code);
    void drag();
    void draw_row(int index, int y, int width);
    static void scrolled(Fl_Widget* scrollbar, void* self);

    const Items& entries_;
    Fl_Scrollbar scrollbar_;
    Fl_Font text_font_ = FL_HELVETICA;
    Fl_Fontsize text_size_ = FL_NORMAL_SIZE;
    int top_ = 0;
    int selected_ = -1;
};

}  // namespace forms::fltk
