#pragma once
// Searches over runs of whole lines (see LineBlocks) that look at a whole run
// at once: a fast byte search finds the places where the text stands, and
// only there are the line bounds checked.
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan {

// The position of the first `needle` in `bytes` at or after `from`; npos when
// there is none. An empty needle stands everywhere.
std::size_t find_bytes(std::string_view bytes, std::string_view needle, std::size_t from = 0);

// The lines of `lines` that equal `name` (text equality: letter case counts).
long long count_equal_lines(std::string_view lines, std::string_view name);

// The lines of a run that hold a text, letter case ignored (Latin and Cyrillic).
// Folds each run once, into a buffer of its own, and searches the folded bytes.
class LinesContaining {
  public:
    explicit LinesContaining(std::string_view text);

    void start(std::string_view lines);  // the run to search next
    // The next line of the run holding the text, in the run's own bytes;
    // false when the run has no more.
    bool next(std::string_view& line);

  private:
    std::string lower_text_;
    std::string_view lines_;
    std::string folded_;
    std::size_t from_ = 0;
};

}  // namespace zorvan
