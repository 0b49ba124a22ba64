#include "findings_file.h"

#include "zorvan/line_io.h"

namespace zorvan::client {

namespace {

// Lines are handed to the system in chunks of about this size, which keeps
// both the memory and the number of writes small.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

FindingsFile::~FindingsFile() {
    if (!open_) return;
    file_.close();
    remove_file(temp_path_);
}

bool FindingsFile::open(std::string_view findings_path) {
    findings_path_ = findings_path;
    temp_path_ = findings_path_ + ".part";
    if (!may_replace(findings_path_) || !file_.create(temp_path_)) return false;
    open_ = true;
    return true;
}

void FindingsFile::add(std::string_view game_name) {
    pending_.append(game_name);
    pending_.append(kLineEnd);
    if (pending_.size() >= kChunk) store_pending();
}

bool FindingsFile::commit() {
    if (!open_) return false;
    store_pending();
    open_ = false;
    if (!broken_ && file_.sync_and_close() && replace_file(temp_path_, findings_path_)) return true;
    file_.close();
    remove_file(temp_path_);
    return false;
}

// A chunk that does not go in whole (a full disk) is cut back and stored again
// line by line, so that every line that fits is kept and none is left half.
void FindingsFile::store_pending() {
    if (!pending_.empty() && !store(pending_)) store_line_by_line();
    pending_.clear();
}

void FindingsFile::store_line_by_line() {
    std::string_view rest = pending_;
    while (!rest.empty() && !broken_) {
        // Names hold no CR (the line reader ends lines there), so CR LF ends each one.
        const std::size_t end = rest.find(kLineEnd) + kLineEnd.size();
        store(rest.substr(0, end));
        rest.remove_prefix(end);
    }
}

bool FindingsFile::store(std::string_view bytes) {
    if (broken_) return false;
    if (file_.write_all(bytes)) {
        stored_ += bytes.size();
        return true;
    }
    if (!file_.truncate(stored_)) broken_ = true;
    return false;
}

}  // namespace zorvan::client
