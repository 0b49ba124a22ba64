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

bool FindingsFile::open(const std::filesystem::path& findings_path) {
    findings_path_ = findings_path;
    temp_path_ = findings_path;
    temp_path_ += ".part";
    if (!may_replace(findings_path_) || !file_.create(temp_path_)) return false;
    open_ = true;
    return true;
}

bool FindingsFile::add(std::string_view game_name) {
    if (failed_) return false;
    pending_.append(game_name);
    pending_.append(kLineEnd);
    return pending_.size() < kChunk || store_pending();
}

bool FindingsFile::commit() {
    if (!open_) return false;
    open_ = false;
    if (store_pending() && file_.sync_and_close() && replace_file(temp_path_, findings_path_)) {
        return true;
    }
    file_.close();
    remove_file(temp_path_);
    return false;
}

bool FindingsFile::store_pending() {
    if (!failed_ && !file_.write_all(pending_)) failed_ = true;
    pending_.clear();
    return !failed_;
}

}  // namespace zorvan::client
