#include "zorvan/file_date.h"

#include <windows.h>

#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

// FILETIME counts 100 ns steps from 1601-01-01 UTC.
constexpr std::int64_t kStepsPerSecond = 10'000'000, kFrom1601To1970 = 11'644'473'600;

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

std::optional<FileTime> modification_time(const Path& file) {
    const std::optional<FILETIME> written = written_at(file);
    if (!written) return std::nullopt;
    const auto steps = (static_cast<std::int64_t>(written->dwHighDateTime) << 32) |
                       static_cast<std::int64_t>(written->dwLowDateTime);
    return FileTime{steps / kStepsPerSecond - kFrom1601To1970,
                    static_cast<std::int32_t>(steps % kStepsPerSecond * 100)};
}

bool set_modification_time(const Path& file, FileTime time) {
    const std::wstring& path = file.native();
    if (path.empty() || path.find(L'\0') != std::wstring::npos) return false;
    const HANDLE handle = CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const std::uint64_t steps = static_cast<std::uint64_t>(
        (time.seconds + kFrom1601To1970) * kStepsPerSecond + time.nanoseconds / 100);
    FILETIME written{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
    const bool set = SetFileTime(handle, nullptr, nullptr, &written) != 0;
    return CloseHandle(handle) && set;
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
