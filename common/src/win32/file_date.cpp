#include "zorvan/file_date.h"

#include <windows.h>

#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

std::optional<SYSTEMTIME> local_modification_time(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&data.ftLastWriteTime, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    return local;
}

}  // namespace

std::optional<std::string> modification_date_text(const std::filesystem::path& file) {
    const std::wstring& path = file.native();
    if (path.empty() || path.find(L'\0') != std::wstring::npos) return std::nullopt;
    const std::optional<SYSTEMTIME> time = local_modification_time(path);
    if (!time) return std::nullopt;
    wchar_t text[128];
    const int length =
        GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &*time, nullptr, text, 128);
    if (length <= 0) return std::nullopt;
    return narrow_text(std::wstring_view(text, length - 1));  // without the closing NUL
}

}  // namespace zorvan
