#include "replace_files.h"

#include "zorvan/line_io.h"

namespace zorvan::report {

namespace {

// Text goes to the system in pieces of about this size.
constexpr std::size_t kChunk = 256 * 1024;

}  // namespace

StagedReport::StagedReport(std::filesystem::path path)
    : path_(std::move(path)), temporary_path_(std::filesystem::path(path_) += ".part") {}

StagedReport::~StagedReport() {
    if (!open_) return;
    file_.close();
    remove_file(temporary_path_);
}

bool StagedReport::open() {
    open_ = may_replace(path_) && file_.create(temporary_path_);
    return open_;
}

void StagedReport::write(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= kChunk) store_pending();
}

bool StagedReport::store_pending() {
    if (!failed_ && !file_.write_all(pending_)) failed_ = true;
    pending_.clear();
    return !failed_;
}

bool StagedReport::finish() {
    return open_ && store_pending() && file_.sync_and_close();
}

bool StagedReport::put_in_place() {
    if (!replace_file(temporary_path_, path_)) return false;
    open_ = false;
    return true;
}

}  // namespace zorvan::report
