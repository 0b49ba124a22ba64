#pragma once
// The editor's games list and scan list, held open for appending from its
// start-up to its end. A record goes into both whole or into neither.
#include <cstdint>
#include <optional>

#include "zorvan/line_writer.h"
#include "zorvan/path.h"
#include "zorvan/record_files.h"

namespace zorvan {

class AppendedList {
  public:
    // Opens for appending; the file is created when missing. Only a plain file
    // is taken (never a FIFO, a device or a link to one).
    bool open(const Path& path);
    // The list is open, and its path still names the file it holds; when not
    // (removed, renamed over, replaced), the file now at the path is opened.
    bool still_at_path();
    const Path& path() const { return path_; }
    LineWriter& writer() { return writer_; }

    void mark();  // remembers the list's length now
    // A list saved by hand may end without a line end (Notepad leaves the last
    // line open); that line is ended first, so that no record joins it.
    bool end_open_last_line();
    bool flush();     // the lines written since reach the disk
    void cut_back();  // back to the marked length, then appending again

  private:
    Path path_;
    LineWriter writer_;
    std::optional<std::uint64_t> marked_length_;
};

// The games list gains the entry's name, the scan list the entry, each in the
// file its path leads to now, on a line of its own and on the disk before the
// call returns. After a
// failed write (a full disk) both are cut back to their length before the
// record, so another try leaves no half line and no shifted scan entry.
// Answers the list that failed, or nullptr.
const AppendedList* append_record(AppendedList& games_list, AppendedList& scan_list,
                                  const ScanEntry& entry);

}  // namespace zorvan
