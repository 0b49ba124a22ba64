#include "zorvan/line_blocks.h"

#include <bit>
#include <cstring>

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

void LineBlocks::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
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
    const std::size_t count =
        std::fread(block_.data() + filled_, 1, block_.size() - filled_, file_);
    if (count == 0) {
        failed_ = std::ferror(file_) != 0;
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
