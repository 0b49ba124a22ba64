#include "zorvan/file_date.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zorvan {

std::optional<FileTime> modification_time(const Path& file) {
    const std::string& path = file.native();
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileTime{static_cast<std::int64_t>(info.st_mtim.tv_sec),
                    static_cast<std::int32_t>(info.st_mtim.tv_nsec)};
}

bool set_modification_time(const Path& file, FileTime time) {
    const std::string& path = file.native();
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const struct timespec times[2] = {{0, UTIME_OMIT},
                                      {static_cast<time_t>(time.seconds), time.nanoseconds}};
    return utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

}  // namespace zorvan
