#pragma once
// A file's last-modification time: as seconds, as the regional short date, and
// to the system's own precision to be given to another file.
#include <cstdint>
#include <optional>
#include <string>

#include "zorvan/path.h"

namespace zorvan {

// The local date of the last modification, as local_date_text() gives it
// (zorvan/local_time.h). Empty when the file cannot be examined.
std::optional<std::string> modification_date_text(const Path& path);

// Seconds since 1970-01-01 UTC; empty when the file cannot be examined.
std::optional<std::int64_t> modification_seconds(const Path& path);

// Seconds since 1970-01-01 UTC and the part of a second (Windows keeps it in
// steps of 100 ns, Linux file systems mostly to the nanosecond).
struct FileTime {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;
};

// Empty when the file cannot be examined.
std::optional<FileTime> modification_time(const Path& path);
// Gives the file its modification time; its other times stay as they are.
bool set_modification_time(const Path& path, FileTime time);

}  // namespace zorvan
