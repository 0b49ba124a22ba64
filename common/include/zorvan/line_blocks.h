#pragma once
// The one place that knows where lines end: a line ends at CR LF or a lone CR;
// a lone LF stays inside the line; the end of the file ends a last line that
// has begun, so a file ending in CR LF has no empty line after it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "zorvan/path.h"

namespace zorvan {

// A file read in runs of whole lines: each run is a stretch of the file's bytes
// that begins at a line's start and ends right after a line's terminator (or at
// the end of the file). Searches may work on a whole run at once; take_line()
// splits a run into its lines. Memory stays at one block unless a line is
// longer than that; the block then grows to hold it.
class LineBlocks {
  public:
    static constexpr std::size_t kBlockSize = 128 * 1024;

    explicit LineBlocks(std::size_t block_size = kBlockSize);
    ~LineBlocks();
    LineBlocks(const LineBlocks&) = delete;
    LineBlocks& operator=(const LineBlocks&) = delete;

    // Opens only a plain file, without blocking; false for anything else.
    bool open(const Path& path);
    // The same, the file's bytes from `from` on read as though they were
    // all of it; false also when `from` cannot be reached.
    bool open(const Path& path, std::uint64_t from);
    // Before the first run: no byte from `end` (counted from the file's
    // start) on is read, as though the file ended there.
    void end_at(std::uint64_t end) { unread_ = end > start_ ? end - start_ : 0; }
    std::optional<std::uint64_t> length() const;  // the open file's length, asked now
    bool is_open() const { return file_ != nullptr; }
    // The next run into `lines`, valid until the next call; false at the end
    // of the file or on a read error.
    bool next(std::string_view& lines);
    bool failed() const { return failed_; }  // a read error ended the runs
    void close();

  private:
    bool read_more();
    std::size_t whole_lines_end() const;

    std::FILE* file_ = nullptr;
    std::uint64_t start_ = 0;                   // where the reading began
    std::uint64_t unread_ = ~std::uint64_t{0};  // bytes before the end set not yet read
    std::vector<char> block_;
    std::size_t handed_ = 0;  // block_[0, handed_) went out with the last run
    std::size_t filled_ = 0;  // block_[0, filled_) holds read bytes
    bool at_end_ = false;
    bool failed_ = false;
};

// Where the first line of the file that begins at `offset` or after it
// begins (the file's length when the line before ends the file); none when
// the line there runs to the file's end unended, or the file cannot be read
// there.
std::optional<std::uint64_t> line_start_from(const Path& path, std::uint64_t offset);

// The first line of a run, its terminator cut off; `lines` keeps the rest.
std::string_view take_line(std::string_view& lines);
// Each line of a run, its terminator cut off, appended to `found` in order.
void split_lines(std::string_view lines, std::vector<std::string_view>& found);

// Where the line of a run that holds `pos` ends (its CR, or the run's end)
// and where the next line starts.
struct LineBounds {
    std::size_t end, next;
};
LineBounds line_end(std::string_view lines, std::size_t pos);
// The ends of the lines of a run whose terminators begin in [from, to), and
// of the file's last line, unended, when `to` is the run's end: for each, in
// order, (offset + where it ends) * 4 + the length of its terminator (0, 1
// or 2) into `ends`, which has room for to - from + 3 of them. Returns how
// many lines it wrote. A list that keeps a run as it stands after `offset`
// bytes of others finds each line in it from these alone.
std::size_t packed_line_ends(std::string_view lines, std::size_t from, std::size_t to,
                             std::uint64_t offset, std::uint64_t* ends);
// How a line's end is packed: where it ends above, its terminator's length
// in the kTerminatorBits below.
constexpr unsigned kTerminatorBits = 2;
constexpr std::uint64_t packed_end(std::uint64_t end, std::uint64_t terminator_length) {
    return end << kTerminatorBits | terminator_length;
}

// Where the next line of a run starts after the terminator whose CR is at
// `cr`: an LF right after the CR is its partner.
inline std::size_t after_terminator(std::string_view lines, std::size_t cr) {
    const bool lf_follows = cr + 1 < lines.size() && lines[cr + 1] == '\n';
    return cr + (lf_follows ? 2 : 1);
}

// True when the byte at `pos` of a run begins a line.
bool starts_line(std::string_view lines, std::size_t pos);
// True when a line of a run ends right before `pos`: at its terminator, or at
// the end of the file.
bool ends_line(std::string_view lines, std::size_t pos);

}  // namespace zorvan
