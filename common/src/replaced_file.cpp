#include "zorvan/replaced_file.h"

#include "zorvan/line_writer.h"
#include "zorvan/native_path.h"
#include "zorvan/system_files.h"

namespace zorvan {

namespace {

// Text is handed to the system in chunks of about this size, which keeps both
// the memory and the number of writes small.
constexpr std::size_t kChunk = 64 * 1024;

// How many fresh names are tried when something that cannot be removed (a
// folder, a link) holds the temporary name.
constexpr int kFreshNames = 100;

Path staged_name(const Path& path, int fresh_number) {
    std::string suffix;
    if (fresh_number > 0) {
        suffix += '.';
        suffix += std::to_string(fresh_number);
    }
    suffix += ".part";
    return Path(path.native() + native_path(suffix).native());
}

}  // namespace

ReplacedFile::ReplacedFile(Path path)
    : path_(std::move(path)), temporary_path_(staged_name(path_, 0)) {}

ReplacedFile::~ReplacedFile() {
    if (!open_) return;
    file_.close();
    remove_file(temporary_path_);
}

bool ReplacedFile::open() {
    open_ = may_replace(path_) && (file_.create(temporary_path_) || stage_under_fresh_name());
    return open_;
}

void ReplacedFile::drop_old_pages() const {
    drop_cached_pages(path_);
}

// Rather than fail every run on a leftover it may not remove, the file is
// staged beside it under a name nothing holds yet.
bool ReplacedFile::stage_under_fresh_name() {
    for (int number = 1; number <= kFreshNames; ++number) {
        temporary_path_ = staged_name(path_, number);
        if (file_.create_new(temporary_path_)) return true;
    }
    return false;
}

// A text of a chunk or more goes to the system as it is, without a copy.
bool ReplacedFile::write(std::string_view text) {
    if (failed_) return false;
    if (text.size() < kChunk) {
        pending_ += text;
        return pending_.size() < kChunk || store_pending();
    }
    if (!store_pending() || !file_.write_all(text)) failed_ = true;
    return !failed_;
}

bool ReplacedFile::write_line(std::string_view text) {
    return write(text) && write(kLineEnd);
}

bool ReplacedFile::store_pending() {
    if (!failed_ && !file_.write_all(pending_)) failed_ = true;
    pending_.clear();
    return !failed_;
}

bool ReplacedFile::finish() {
    return open_ && store_pending() && file_.sync_and_close();
}

// Only the file written is renamed, and the name must then hold it: a link
// renamed over the temporary name meanwhile would be moved into place instead
// (and under Wine, which resolves links, the file it leads to).
bool ReplacedFile::put_in_place() {
    if (!open_ || !file_.is_at(temporary_path_) || !replace_file(temporary_path_, path_)) {
        return false;
    }
    open_ = false;
    return file_.is_at(path_);
}

}  // namespace zorvan
