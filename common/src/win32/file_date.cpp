#include "zorvan/file_date.h"

#include <windows.h>

#include "file_time.h"

namespace zorvan {
namespace {

std::optional<FILETIME> written_at(const Path& file) {
    const std::wstring& path = file.native();
    if (path.empty() || path.find(L'\0') != std::wstring::npos) return std::nullopt;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    return data.ftLastWriteTime;
}

}  // namespace

std::optional<FileTime> modification_time(const Path& file) {
    const std::optional<FILETIME> written = written_at(file);
    if (!written) return std::nullopt;
    return win32::file_time_of(*written);
}

bool set_modification_time(const Path& file, FileTime time) {
    const std::wstring& path = file.native();
    if (path.empty() || path.find(L'\0') != std::wstring::npos) return false;
    const HANDLE handle = CreateFileW(
        path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const FILETIME written = win32::system_file_time(time);
    const bool set = SetFileTime(handle, nullptr, nullptr, &written) != 0;
    return CloseHandle(handle) && set;
}

}  // namespace zorvan
