#include "zorvan/local_time.h"

#include "file_time.h"
#include "zorvan/wide_text.h"

static_assert(sizeof(std::time_t) == 8, "a 32-bit time_t cannot hold dates after 2038");

namespace zorvan {
namespace {

// The moment in the system's time zone, as its regional formats take it.
std::optional<SYSTEMTIME> local_system_time(FileTime moment) {
    const FILETIME time = win32::system_file_time(moment);
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&time, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    return local;
}

}  // namespace

std::optional<std::tm> local_calendar(std::int64_t seconds_since_1970) {
    const auto moment = static_cast<std::time_t>(seconds_since_1970);
    std::tm local{};
    if (localtime_s(&local, &moment) != 0) return std::nullopt;
    return local;
}

std::optional<std::string> local_date_text(FileTime moment) {
    const std::optional<SYSTEMTIME> time = local_system_time(moment);
    if (!time) return std::nullopt;
    wchar_t text[128];
    const int length =
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &*time, nullptr, text, 128);
    if (length <= 0) return std::nullopt;
    return narrow_text(std::wstring_view(text, length - 1));  // without the closing NUL
}

}  // namespace zorvan
