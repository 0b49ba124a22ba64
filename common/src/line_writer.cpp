#include "zorvan/line_writer.h"

#include "system_files.h"

namespace zorvan {

LineWriter::~LineWriter() {
    close();
}

bool LineWriter::open(const Path& path, Mode mode) {
    close();
    failed_ = false;
    file_ = open_for_writing(path, mode);
    return file_ != nullptr;
}

bool LineWriter::is_plain_file_at(const Path& path) const {
    return file_ && is_plain_file(file_) && names_open_file(path, file_);
}

bool LineWriter::write_line(std::string_view text) {
    bool written = file_ != nullptr;
    if (written) {
        written = std::fwrite(text.data(), 1, text.size(), file_) == text.size();
        written =
            written && std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), file_) == kLineEnd.size();
    }
    failed_ = failed_ || !written;
    return written;
}

bool LineWriter::flush() {
    const bool flushed = file_ && std::fflush(file_) == 0 && sync_to_disk(file_);
    failed_ = failed_ || !flushed;
    return flushed;
}

bool LineWriter::close() {
    if (!file_) return false;
    // Some systems report a full disk only at the flush, never at fclose.
    flush();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace zorvan
