#include <cstring>

#include "system_files.h"
#include "zorvan/line_io.h"

namespace zorvan {

LineReader::~LineReader() {
    close();
}

bool LineReader::open(const std::filesystem::path& path) {
    close();
    file_ = open_for_reading(path);
    return file_ != nullptr;
}

void LineReader::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    failed_ = false;
    pos_ = end_ = 0;
}

bool LineReader::fill() {
    if (!file_ || failed_) return false;
    const std::size_t count = std::fread(buffer_, 1, sizeof buffer_, file_);
    if (count == 0) {
        failed_ = std::ferror(file_) != 0;
        return false;
    }
    pos_ = 0;
    end_ = count;
    return true;
}

bool LineReader::next(std::string& line) {
    line.clear();
    bool has_text = false;  // the end of file ends a last line only when it has begun
    for (;;) {
        if (pos_ == end_ && !fill()) return has_text && !failed_;
        has_text = true;
        const char* start = buffer_ + pos_;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', end_ - pos_));
        if (!cr) {
            line.append(start, end_ - pos_);
            pos_ = end_;
            continue;
        }
        line.append(start, cr);
        pos_ = static_cast<std::size_t>(cr - buffer_) + 1;
        // The LF of a CR LF may wait in the next buffer.
        if (pos_ == end_ && !fill()) return !failed_;
        if (buffer_[pos_] == '\n') ++pos_;
        return true;
    }
}

}  // namespace zorvan
