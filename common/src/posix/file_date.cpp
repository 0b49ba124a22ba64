#include "zorvan/file_date.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>

#include "zorvan/cp1251.h"

namespace zorvan {
namespace {

// The user's LC_TIME locale, taken from the environment on first use (copied:
// setlocale's answer is overwritten by its next call).
const std::string& time_locale_name() {
    static const std::string name = [] {
        std::setlocale(LC_TIME, "");
        const char* current = std::setlocale(LC_TIME, nullptr);
        return std::string(current ? current : "C");
    }();
    return name;
}

// C, POSIX and their UTF-8 forms (C.UTF-8) have no regional date of their own.
bool is_plain_locale(const std::string& name) {
    return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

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

std::optional<std::string> modification_date_text(const Path& file) {
    const std::optional<std::int64_t> seconds = modification_seconds(file);
    if (!seconds) return std::nullopt;
    const std::time_t written = static_cast<std::time_t>(*seconds);
    std::tm local{};
    if (!localtime_r(&written, &local)) return std::nullopt;
    char text[128];
    const bool plain = is_plain_locale(time_locale_name());
    const std::size_t length =
        plain ? std::snprintf(text, sizeof text, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1,
                              local.tm_year + 1900)
              : std::strftime(text, sizeof text, "%x", &local);
    return cp1251(std::string_view(text, length));
}

}  // namespace zorvan
