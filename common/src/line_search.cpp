#include "zorvan/line_search.h"

#include "byte_chunks.h"
#include "zorvan/line_blocks.h"
#include "zorvan/text_rules.h"

namespace zorvan {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool holds_needle_at(const char* at, std::string_view needle) {
    return std::memcmp(at + 1, needle.data() + 1, needle.size() - 2) == 0;
}

// Two bytes or more: a chunk at a time, the places where the needle's first
// and last bytes both stand are the only candidates compared in full.
std::size_t find_long(std::string_view bytes, std::string_view needle, std::size_t pos) {
    const char* const data = bytes.data();
    const std::size_t tail = needle.size() - 1;
    const std::size_t last_start = bytes.size() - needle.size();
    const Chunk first = chunk_of(static_cast<unsigned char>(needle.front()));
    const Chunk last = chunk_of(static_cast<unsigned char>(needle.back()));
    for (; pos + kChunkSize <= last_start + 1; pos += kChunkSize) {
        const ChunkMask candidates =
            (load_chunk(data + pos) == first) & (load_chunk(data + pos + tail) == last);
        if (!any_set(candidates)) continue;
        for (std::size_t lane = 0; lane < kChunkSize; ++lane) {
            if (candidates[lane] && holds_needle_at(data + pos + lane, needle)) return pos + lane;
        }
    }
    for (; pos <= last_start; ++pos) {
        if (data[pos] == needle.front() && data[pos + tail] == needle.back() &&
            holds_needle_at(data + pos, needle)) {
            return pos;
        }
    }
    return kNone;
}

long long count_empty_lines(std::string_view lines) {
    long long count = 0;
    while (!lines.empty()) count += take_line(lines).empty();
    return count;
}

// The start of the line that holds `pos`.
std::size_t line_start(std::string_view lines, std::size_t pos) {
    std::size_t start = pos;
    while (start > 0 && lines[start - 1] != '\r') --start;
    if (start > 0 && start < lines.size() && lines[start] == '\n') ++start;  // CR LF's partner
    return start;
}

}  // namespace

std::size_t find_bytes(std::string_view bytes, std::string_view needle, std::size_t from) {
    if (from > bytes.size() || needle.size() > bytes.size() - from) return kNone;
    if (needle.empty()) return from;
    if (needle.size() == 1) return bytes.find(needle.front(), from);  // memchr
    return find_long(bytes, needle, from);
}

// A line never holds a CR, so a name with one equals no line.
long long count_equal_lines(std::string_view lines, std::string_view name) {
    if (name.empty()) return count_empty_lines(lines);
    if (name.find('\r') != kNone) return 0;
    long long count = 0;
    for (std::size_t pos = 0; (pos = find_bytes(lines, name, pos)) != kNone;) {
        const std::size_t end = pos + name.size();
        // The run ends after a terminator, or at the end of the file.
        if (starts_line(lines, pos) && (end == lines.size() || lines[end] == '\r')) {
            ++count;
            pos = end + 1;
        } else {
            ++pos;
        }
    }
    return count;
}

LinesContaining::LinesContaining(std::string_view text) : lower_text_(lower_case(text)) {}

void LinesContaining::start(std::string_view lines) {
    lines_ = lines;
    folded_.resize(lines.size());
    lower_case_into(lines, folded_.data());
    from_ = 0;
}

bool LinesContaining::next(std::string_view& line) {
    if (lower_text_.find('\r') != kNone) return false;
    while (from_ < lines_.size()) {
        const std::size_t hit = find_bytes(folded_, lower_text_, from_);
        if (hit == kNone) break;
        const std::size_t start = line_start(lines_, hit);
        if (hit < start) {  // the text began with the LF of a CR LF
            from_ = hit + 1;
            continue;
        }
        std::string_view rest = lines_.substr(start);
        line = take_line(rest);
        from_ = lines_.size() - rest.size();
        return true;
    }
    from_ = lines_.size();
    return false;
}

}  // namespace zorvan
