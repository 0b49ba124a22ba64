#pragma once
// Writing a text file line by line (code page 1251 bytes, CR LF line ends).
#include <cstdio>
#include <string_view>

#include "zorvan/path.h"

namespace zorvan {

// What ends every line the programs write.
inline constexpr std::string_view kLineEnd = "\r\n";

// Writes one text followed by CR LF per write_line(). Every failure is
// remembered, so callers may check each call or only close().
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
    bool write_line(std::string_view text);
    bool flush();  // to the operating system, and on to the disk
    bool close();  // true only when every write, the flush and the close succeeded

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace zorvan
