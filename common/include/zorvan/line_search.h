#pragma once
// Searches over runs of whole lines (see LineBlocks) that look at a whole run
// at once: a fast byte search finds the places where the text stands, and
// only there are the line bounds checked.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

// The position of the first `needle` in `bytes` at or after `from`; npos when
// there is none. An empty needle stands everywhere.
std::size_t find_bytes(std::string_view bytes, std::string_view needle, std::size_t from = 0);

// The lines of `lines` that equal `name` (text equality: letter case counts).
long long count_equal_lines(std::string_view lines, std::string_view name);

// The lines of a run that hold a text, letter case ignored (Latin and Cyrillic).
// The run is searched where it lies: the text's first and last letters are
// looked for in both cases, and only there are the letters between folded.
class LinesContaining {
  public:
    explicit LinesContaining(std::string_view text);

    // An empty text: the search hands on every line.
    bool holds_every_line() const { return lower_text_.empty(); }

    // Appends to `found` each line of the run that holds the text, as a view
    // of the run's own bytes, in order; a line once, however often it holds
    // the text. An empty text: every line.
    void search(std::string_view lines, std::vector<std::string_view>& found) const;

  private:
    std::string lower_text_;
};

}  // namespace zorvan
