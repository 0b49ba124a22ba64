#pragma once
// Reading a text file line by line (code page 1251 bytes).
#include <string>
#include <string_view>

#include "zorvan/line_blocks.h"
#include "zorvan/path.h"

namespace zorvan {

// Streams a file's lines with constant memory (unless a line is longer than
// a block), by the line rules of LineBlocks.
class LineReader {
  public:
    explicit LineReader(std::size_t block_size = LineBlocks::kBlockSize) : blocks_(block_size) {}
    explicit LineReader(const Path& path) { open(path); }

    bool open(const Path& path);  // false when the file cannot be opened
    bool is_open() const { return blocks_.is_open(); }
    // Next line into `line`; false at end of file or on a read error. The
    // view stays valid until the next call.
    bool next(std::string_view& line);
    bool next(std::string& line);
    bool failed() const { return blocks_.failed(); }  // a read error ended the lines
    void close();

  private:
    LineBlocks blocks_;
    std::string_view run_;  // the lines of the current run not yet delivered
};

}  // namespace zorvan
