#include "system_files.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <cstdio>

#include "zorvan/line_io.h"

namespace zorvan {
namespace {

HANDLE handle_of(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

bool same_file(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool usable_path(const std::filesystem::path& path) {
    return !path.empty() && path.native().find(L'\0') == std::wstring::npos;
}

}  // namespace

std::FILE* open_for_reading(const std::filesystem::path& path) {
    if (!usable_path(path)) return nullptr;
    std::FILE* file = _wfsopen(path.c_str(), L"rb", _SH_DENYNO);
    // Device names such as CON or COM1 open too; reading them could wait forever.
    if (file && GetFileType(handle_of(file)) != FILE_TYPE_DISK) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::FILE* open_for_writing(const std::filesystem::path& path, bool append) {
    if (!usable_path(path)) return nullptr;
    return _wfsopen(path.c_str(), append ? L"ab" : L"wb", _SH_DENYNO);
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    return _fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

bool sync_to_disk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

// Write-through: the move returns only when it is on the disk, the folder's
// entry included.
bool is_plain_file(std::FILE* file) {
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE handle = handle_of(file);
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool names_open_file(const std::filesystem::path& path, std::FILE* file) {
    if (!usable_path(path)) return false;
    // Opened for no access at all: it only asks which file the name holds.
    const HANDLE named =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION named_info{}, open_info{};
    const bool same = GetFileInformationByHandle(named, &named_info) &&
                      GetFileInformationByHandle(handle_of(file), &open_info) &&
                      same_file(named_info, open_info);
    CloseHandle(named);
    return same;
}

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!usable_path(from) || !usable_path(to)) return false;
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool remove_file(const std::filesystem::path& path) {
    return usable_path(path) && DeleteFileW(path.c_str()) != 0;
}

std::optional<std::uint64_t> file_length(const std::filesystem::path& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!usable_path(path) || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
        return std::nullopt;
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

bool cut_file(const std::filesystem::path& path, std::uint64_t length) {
    if (!usable_path(path)) return false;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(length);
    const bool cut = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    return CloseHandle(file) && cut;
}

}  // namespace zorvan
