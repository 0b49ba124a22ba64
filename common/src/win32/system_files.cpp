#include "system_files.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <cstdio>

#include "win32/wide_text.h"
#include "zorvan/line_io.h"

namespace zorvan {
namespace {

bool usable_path(std::string_view path) {
    return !path.empty() && path.find('\0') == std::string_view::npos;
}

}  // namespace

std::FILE* open_for_reading(std::string_view path) {
    if (!usable_path(path)) return nullptr;
    std::FILE* file = _wfsopen(wide_text(path).c_str(), L"rb", _SH_DENYNO);
    // Device names such as CON or COM1 open too; reading them could wait forever.
    const auto handle = file ? reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))) : nullptr;
    if (file && GetFileType(handle) != FILE_TYPE_DISK) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::FILE* open_for_writing(std::string_view path, bool append) {
    if (!usable_path(path)) return nullptr;
    return _wfsopen(wide_text(path).c_str(), append ? L"ab" : L"wb", _SH_DENYNO);
}

bool sync_to_disk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

bool replace_file(std::string_view from, std::string_view to) {
    if (!usable_path(from) || !usable_path(to)) return false;
    return MoveFileExW(wide_text(from).c_str(), wide_text(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool remove_file(std::string_view path) {
    return usable_path(path) && DeleteFileW(wide_text(path).c_str()) != 0;
}

std::optional<std::uint64_t> file_length(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!usable_path(path) ||
        !GetFileAttributesExW(wide_text(path).c_str(), GetFileExInfoStandard, &info))
        return std::nullopt;
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

bool cut_file(std::string_view path, std::uint64_t length) {
    if (!usable_path(path)) return false;
    const HANDLE file =
        CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    const bool cut = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    return CloseHandle(file) && cut;
}

}  // namespace zorvan
