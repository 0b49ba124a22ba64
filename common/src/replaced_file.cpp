#include "zorvan/replaced_file.h"

#include "zorvan/line_io.h"
#include "zorvan/native_path.h"

namespace zorvan {

namespace {

// Text is handed to the system in chunks of about this size, which keeps both
// the memory and the number of writes small.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

ReplacedFile::ReplacedFile(Path path)
    : path_(std::move(path)), temporary_path_(path_.native() + native_path(".part").native()) {}

ReplacedFile::~ReplacedFile() {
    if (!open_) return;
    file_.close();
    remove_file(temporary_path_);
}

bool ReplacedFile::open() {
    open_ = may_replace(path_) && file_.create(temporary_path_);
    return open_;
}

bool ReplacedFile::write(std::string_view text) {
    if (failed_) return false;
    pending_ += text;
    return pending_.size() < kChunk || store_pending();
}

bool ReplacedFile::store_pending() {
    if (!failed_ && !file_.write_all(pending_)) failed_ = true;
    pending_.clear();
    return !failed_;
}

bool ReplacedFile::finish() {
    return open_ && store_pending() && file_.sync_and_close();
}

bool ReplacedFile::put_in_place() {
    if (!open_ || !replace_file(temporary_path_, path_)) return false;
    open_ = false;
    return true;
}

}  // namespace zorvan
