#include "zorvan/file_date.h"

namespace zorvan {

std::optional<std::int64_t> modification_seconds(const Path& file) {
    const std::optional<FileTime> time = modification_time(file);
    if (!time) return std::nullopt;
    return time->seconds;
}

}  // namespace zorvan
