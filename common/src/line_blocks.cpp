#include "zorvan/line_blocks.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "byte_chunks.h"
#include "system_files.h"

namespace zorvan {

LineBlocks::LineBlocks(std::size_t block_size) : block_(block_size < 1 ? 1 : block_size) {}

LineBlocks::~LineBlocks() {
    close();
}

bool LineBlocks::open(const Path& path) {
    close();
    file_ = open_for_reading(path);
    return file_ != nullptr;
}

bool LineBlocks::open(const Path& path, std::uint64_t from) {
    if (!open(path)) return false;
    if (!seek_to(file_, from)) close();
    start_ = from;
    return file_ != nullptr;
}

std::optional<std::uint64_t> LineBlocks::length() const {
    if (!file_) return std::nullopt;
    return open_file_length(file_);
}

void LineBlocks::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    start_ = 0;
    unread_ = ~std::uint64_t{0};
    handed_ = filled_ = 0;
    at_end_ = failed_ = false;
}

// Whole lines end right after the last CR that is not the last byte read (an
// LF may still follow it), or after its LF; at the end of the file, at the end.
std::size_t LineBlocks::whole_lines_end() const {
    if (at_end_) return filled_;
    for (std::size_t pos = filled_; pos >= 2; --pos) {
        if (block_[pos - 2] != '\r') continue;
        return block_[pos - 1] == '\n' ? pos : pos - 1;
    }
    return 0;
}

bool LineBlocks::read_more() {
    if (filled_ == block_.size()) block_.resize(block_.size() * 2);  // one line fills the block
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(block_.size() - filled_, unread_));
    const std::size_t count =
        wanted == 0 ? 0 : std::fread(block_.data() + filled_, 1, wanted, file_);
    unread_ -= count;
    if (count == 0) {  // the end of the part, or of the file before it
        failed_ = wanted != 0 && std::ferror(file_) != 0;
        at_end_ = !failed_;
        return at_end_;
    }
    filled_ += count;
    return true;
}

bool LineBlocks::next(std::string_view& lines) {
    if (!file_ || failed_) return false;
    // The begun line left over from the last run moves to the block's start.
    std::memmove(block_.data(), block_.data() + handed_, filled_ - handed_);
    filled_ -= handed_;
    handed_ = 0;
    for (;;) {
        const std::size_t end = whole_lines_end();
        if (end > 0) {
            lines = std::string_view(block_.data(), end);
            handed_ = end;
            return true;
        }
        if (at_end_ || !read_more()) return false;
    }
}

namespace {

// The first CR of `lines` at or after `pos`, a chunk at a time; the run's
// size when there is none.
std::size_t find_cr(std::string_view lines, std::size_t pos) {
    const Chunk crs = chunk_of('\r');
    for (; pos + kChunkSize <= lines.size(); pos += kChunkSize) {
        const unsigned lanes = lanes_set(load_chunk(lines.data() + pos) == crs);
        if (lanes != 0) return pos + static_cast<std::size_t>(std::countr_zero(lanes));
    }
    while (pos < lines.size() && lines[pos] != '\r') ++pos;
    return pos;
}

}  // namespace

LineBounds line_end(std::string_view lines, std::size_t pos) {
    const std::size_t end = find_cr(lines, pos);
    if (end == lines.size()) return {end, end};  // the end of the file ends it
    return {end, after_terminator(lines, end)};
}

// One pass a chunk at a time: each CR found ends a line.
void split_lines(std::string_view lines, std::vector<std::string_view>& found) {
    const Chunk crs = chunk_of('\r');
    std::size_t start = 0, pos = 0;
    const auto end_line_at = [&](std::size_t cr) {
        found.emplace_back(lines.data() + start, cr - start);
        start = after_terminator(lines, cr);
    };
    for (; pos + kChunkSize <= lines.size(); pos += kChunkSize) {
        for (unsigned lanes = lanes_set(load_chunk(lines.data() + pos) == crs); lanes != 0;
             lanes &= lanes - 1) {
            end_line_at(pos + static_cast<std::size_t>(std::countr_zero(lanes)));
        }
    }
    for (; pos < lines.size(); ++pos) {
        if (lines[pos] == '\r') end_line_at(pos);
    }
    if (start < lines.size())
        found.push_back(lines.substr(start));  // the file's last line, unended
}

namespace {

constexpr std::size_t kSpan = 4 * kChunkSize;  // bytes looked at as one 64-bit mask

// Bit k set when byte k of the span at `data` is `byte`.
std::uint64_t span_lanes(const char* data, unsigned char byte) {
    const Chunk wanted = chunk_of(byte);
    std::uint64_t lanes = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t chunk = lanes_set(load_chunk(data + i * kChunkSize) == wanted);
        lanes |= chunk << (i * kChunkSize);
    }
    return lanes;
}

// The CRs of one span, each written as packed_line_ends() packs it. The
// first three are written whatever their count, so a span costs no guess of
// how many lines end in it; what lies past the count is written over next.
std::uint64_t* pack_span_ends(std::string_view lines, std::size_t pos, std::uint64_t offset,
                              std::uint64_t* ends) {
    std::uint64_t crs = span_lanes(lines.data() + pos, '\r');
    const bool lf_next = pos + kSpan < lines.size() && lines[pos + kSpan] == '\n';
    // Bit k: the byte after byte k is an LF.
    const std::uint64_t lf_after =
        span_lanes(lines.data() + pos, '\n') >> 1 | std::uint64_t{lf_next} << 63;
    const std::uint64_t base = packed_end(offset + pos, 0);
    std::size_t count = 0;
    // The first CR left, packed, and taken out of `crs`; with none left, lane 0.
    const auto pack_first = [&] {
        const auto lane = static_cast<unsigned>(std::countr_zero(crs)) & 63u;
        count += crs != 0;
        crs &= crs - 1;
        return base + (std::uint64_t{lane} << kTerminatorBits) + 1 + (lf_after >> lane & 1u);
    };
    ends[0] = pack_first();
    ends[1] = pack_first();
    ends[2] = pack_first();
    while (crs != 0) {
        const std::uint64_t packed = pack_first();
        ends[count - 1] = packed;
    }
    return ends + count;
}

}  // namespace

std::size_t packed_line_ends(std::string_view lines, std::size_t from, std::size_t to,
                             std::uint64_t offset, std::uint64_t* ends) {
    std::uint64_t* next = ends;
    std::size_t pos = from;
    for (; pos + kSpan <= to; pos += kSpan) next = pack_span_ends(lines, pos, offset, next);
    for (; pos < to; ++pos) {
        if (lines[pos] == '\r')
            *next++ = packed_end(offset + pos, after_terminator(lines, pos) - pos);
    }
    if (to == lines.size() && !starts_line(lines, to)) *next++ = packed_end(offset + to, 0);
    return static_cast<std::size_t>(next - ends);
}

// A line that begins at `offset` or after begins after a CR at offset - 2
// or after (the CR of a CR LF that ends right before it).
std::optional<std::uint64_t> line_start_from(const Path& path, std::uint64_t offset) {
    if (offset == 0) return 0;
    constexpr std::size_t kSmallBlock = 4096;  // lines are short; a longer one grows the block
    const std::uint64_t from = offset < 2 ? 0 : offset - 2;
    LineBlocks blocks(kSmallBlock);
    if (!blocks.open(path, from)) return {};
    std::uint64_t start = from;
    for (std::string_view lines; blocks.next(lines);) {
        while (!lines.empty()) {
            const LineBounds bounds = line_end(lines, 0);
            if (bounds.end == lines.size()) return {};  // the file's last line, unended
            start += bounds.next;
            if (start >= offset) return start;
            lines.remove_prefix(bounds.next);
        }
    }
    return {};
}

std::string_view take_line(std::string_view& lines) {
    const LineBounds bounds = line_end(lines, 0);
    const std::string_view line = lines.substr(0, bounds.end);
    lines.remove_prefix(bounds.next);
    return line;
}

bool starts_line(std::string_view lines, std::size_t pos) {
    if (pos == 0) return true;
    if (lines[pos - 1] == '\r') return pos == lines.size() || lines[pos] != '\n';
    return lines[pos - 1] == '\n' && pos >= 2 && lines[pos - 2] == '\r';
}

// At the run's end only the file's last line, one without a terminator, ends.
bool ends_line(std::string_view lines, std::size_t pos) {
    return pos < lines.size() ? lines[pos] == '\r' : !starts_line(lines, pos);
}

}  // namespace zorvan
