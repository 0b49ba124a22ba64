#include "zorvan/file_date.h"

#include "zorvan/local_time.h"

namespace zorvan {

std::optional<std::string> modification_date_text(const Path& file) {
    const std::optional<FileTime> time = modification_time(file);
    if (!time) return std::nullopt;
    return local_date_text(*time);
}

std::optional<std::int64_t> modification_seconds(const Path& file) {
    const std::optional<FileTime> time = modification_time(file);
    if (!time) return std::nullopt;
    return time->seconds;
}

}  // namespace zorvan
