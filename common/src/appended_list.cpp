#include "zorvan/appended_list.h"

#include "zorvan/file_end.h"
#include "zorvan/line_blocks.h"
#include "zorvan/system_files.h"

namespace zorvan {

bool AppendedList::open(const Path& path) {
    path_ = path;
    if (writer_.open(path_, LineWriter::Mode::Append) && writer_.is_plain_file_at(path_)) {
        return true;
    }
    writer_.close();
    return false;
}

bool AppendedList::still_at_path() {
    return writer_.is_plain_file_at(path_) || open(path_);
}

void AppendedList::mark() {
    marked_length_ = file_length(path_);
}

// A list that cannot be read is appended to as it is: only its end is unknown.
bool AppendedList::end_open_last_line() {
    const std::optional<std::string> end = file_end(path_, 2);
    if (!end || starts_line(*end, end->size())) return true;
    return writer_.write_line("");
}

bool AppendedList::flush() {
    return writer_.flush();
}

// Closing first lets whatever the failed write left in the buffer out before
// the cut.
void AppendedList::cut_back() {
    writer_.close();
    if (marked_length_) cut_file(path_, *marked_length_);
    writer_.open(path_, LineWriter::Mode::Append);
}

const AppendedList* append_record(AppendedList& games_list, AppendedList& scan_list,
                                  const ScanEntry& entry) {
    if (!games_list.still_at_path()) return &games_list;
    if (!scan_list.still_at_path()) return &scan_list;
    games_list.mark();
    scan_list.mark();
    const AppendedList* failed = nullptr;
    if (!(games_list.end_open_last_line() && games_list.writer().write_line(entry.game_name) &&
          games_list.flush())) {
        failed = &games_list;
    } else if (!(scan_list.end_open_last_line() && write_scan_entry(scan_list.writer(), entry) &&
                 scan_list.flush())) {
        failed = &scan_list;
    }
    if (failed) {
        games_list.cut_back();
        scan_list.cut_back();
    }
    return failed;
}

}  // namespace zorvan
