// LineReader against a plain splitter over the same bytes, and LineWriter's
// lines read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "temp_file.h"
#include "zorvan/line_reader.h"
#include "zorvan/line_writer.h"

namespace {

using Lines = std::vector<std::string>;
constexpr std::size_t kReaderBuffer = 4096;  // a small block: inputs straddle it cheaply

// The line rules spelled out: each CR ends a line and swallows one LF right
// after it; the end of the bytes ends a line that has begun.
Lines reference_lines(const std::string& bytes) {
    Lines lines;
    std::size_t start = 0;
    for (std::size_t cr; (cr = bytes.find('\r', start)) != std::string::npos;) {
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

Lines reader_lines(const zorvan::Path& path) {
    zorvan::LineReader reader(kReaderBuffer);
    if (!reader.open(path)) std::abort();
    Lines lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    if (reader.failed()) std::abort();
    return lines;
}

// An odd first byte pads the input so that it straddles the reader's buffer end.
std::string input_bytes(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size == 0 || (data[0] & 1) == 0) return bytes;
    return std::string(kReaderBuffer - data[0] / 2, 'x') + bytes.substr(1);
}

void check_reader(const std::string& bytes) {
    static const zorvan::Path path = zorvan::fuzz::scratch_path("read");
    zorvan::fuzz::write_bytes(path, bytes);
    if (reader_lines(path) != reference_lines(bytes)) std::abort();
}

// The input cut at every CR: lines without CR, which the writer must keep whole.
Lines lines_without_cr(const std::string& bytes) {
    Lines lines;
    if (bytes.empty()) return lines;
    std::size_t start = 0;
    for (std::size_t cr; (cr = bytes.find('\r', start)) != std::string::npos; start = cr + 1) {
        lines.push_back(bytes.substr(start, cr - start));
    }
    lines.push_back(bytes.substr(start));
    return lines;
}

void check_round_trip(const std::string& bytes) {
    static const zorvan::Path path = zorvan::fuzz::scratch_path("write");
    const Lines lines = lines_without_cr(bytes);
    zorvan::LineWriter writer;
    if (!writer.open(path, zorvan::LineWriter::Mode::Write)) std::abort();
    for (const std::string& line : lines) writer.write_line(line);
    if (!writer.close()) std::abort();
    if (reader_lines(path) != lines) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check_reader(input_bytes(data, size));
    check_round_trip(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
