#include "zorvan/file_date.h"

#include <windows.h>

#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

std::optional<FILETIME> written_at(const Path& file) {
    const std::wstring& path = file.native();
    if (path.empty() || path.find(L'\0') != std::wstring::npos) return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return data.ftLastWriteTime;
}

std::optional<SYSTEMTIME> local_modification_time(const Path& file) {
    const std::optional<FILETIME> written = written_at(file);
    if (!written) return std::nullopt;
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&*written, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    return local;
}

}  // namespace

// FILETIME counts 100 ns steps from 1601-01-01 UTC.
std::optional<std::int64_t> modification_seconds(const Path& file) {
    const std::optional<FILETIME> written = written_at(file);
    if (!written) return std::nullopt;
    constexpr std::int64_t kSteps = 10'000'000, kFrom1601To1970 = 11'644'473'600;
    const auto steps = (static_cast<std::int64_t>(written->dwHighDateTime) << 32) |
                       static_cast<std::int64_t>(written->dwLowDateTime);
    return steps / kSteps - kFrom1601To1970;
}

std::optional<std::string> modification_date_text(const Path& file) {
    const std::optional<SYSTEMTIME> time = local_modification_time(file);
    if (!time) return std::nullopt;
    wchar_t text[128];
    const int length =
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &*time, nullptr, text, 128);
    if (length <= 0) return std::nullopt;
    return narrow_text(std::wstring_view(text, length - 1));  // without the closing NUL
}

}  // namespace zorvan
