#include "zorvan/line_reader.h"

namespace zorvan {

bool LineReader::open(const Path& path) {
    run_ = {};
    return blocks_.open(path);
}

void LineReader::close() {
    run_ = {};
    blocks_.close();
}

bool LineReader::next(std::string_view& line) {
    while (run_.empty()) {
        if (!blocks_.next(run_)) return false;
    }
    line = take_line(run_);
    return true;
}

bool LineReader::next(std::string& line) {
    std::string_view view;
    const bool has_line = next(view);
    line.assign(view);
    return has_line;
}

}  // namespace zorvan
