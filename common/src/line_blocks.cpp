#include "zorvan/line_blocks.h"

#include <cstring>

#include "system_files.h"

namespace zorvan {

LineBlocks::LineBlocks(std::size_t block_size) : block_(block_size < 1 ? 1 : block_size) {}

LineBlocks::~LineBlocks() {
    close();
}

bool LineBlocks::open(std::string_view path) {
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
    const std::size_t count = std::fread(block_.data() + filled_, 1, block_.size() - filled_, file_);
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

std::string_view take_line(std::string_view& lines) {
    const std::size_t cr = lines.find('\r');
    if (cr == std::string_view::npos) {
        const std::string_view last = lines;  // the end of the file ends it
        lines = {};
        return last;
    }
    const std::string_view line = lines.substr(0, cr);
    const std::size_t next = cr + 1 < lines.size() && lines[cr + 1] == '\n' ? cr + 2 : cr + 1;
    lines.remove_prefix(next);
    return line;
}

bool starts_line(std::string_view lines, std::size_t pos) {
    if (pos == 0) return true;
    if (lines[pos - 1] == '\r') return pos == lines.size() || lines[pos] != '\n';
    return lines[pos - 1] == '\n' && pos >= 2 && lines[pos - 2] == '\r';
}

}  // namespace zorvan
