#pragma once
// Reading and writing text files line by line (code page 1251 bytes).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "zorvan/line_blocks.h"
#include "zorvan/path.h"

namespace zorvan {

// What ends every line the programs write.
inline constexpr std::string_view kLineEnd = "\r\n";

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

// Writes one text followed by CR LF per call. Every failure is remembered, so
// callers may check each call or only close().
class LineWriter {
  public:
    enum class Mode { Write, Append };
    LineWriter() = default;
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    bool open(const Path& path, Mode mode);
    bool is_open() const { return file_ != nullptr; }
    // The open file is a plain file, and `path` still names it.
    bool is_plain_file_at(const Path& path) const;
    bool write(std::string_view text);
    bool flush();  // to the operating system, and on to the disk
    bool close();  // true only when every write, the flush and the close succeeded

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// Rename `from` over `to`, replacing it whole; true once the new name is on the disk.
bool replace_file(const Path& from, const Path& to);
// Removes the file `path` names itself (read-only or not), never one a link
// there leads to; a folder, a FIFO or a device stays. False when none was removed.
bool remove_file(const Path& path);
// A file's length in bytes; none when it cannot be asked.
std::optional<std::uint64_t> file_length(const Path& path);
// Cuts an existing file back to `length` bytes.
bool cut_file(const Path& path, std::uint64_t length);
// The last `count` bytes of a plain file (all of a shorter one); none when it
// cannot be read.
std::optional<std::string> file_end(const Path& path, std::size_t count);

}  // namespace zorvan
