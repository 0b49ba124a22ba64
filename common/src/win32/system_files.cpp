#include "system_files.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <cstdio>

#include "win32/system_calls.h"
#include "zorvan/system_files.h"

namespace zorvan {
namespace {

HANDLE handle_of(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

bool same_file(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

bool usable_path(const Path& path) {
    return !path.empty() && path.native().find(L'\0') == std::wstring::npos;
}

}  // namespace

std::FILE* open_for_reading(const Path& path) {
    if (!usable_path(path)) return nullptr;
    std::FILE* file = system_calls.open_stream(path.c_str(), L"rb", _SH_DENYNO);
    // Device names such as CON or COM1 open too; reading them could wait forever.
    if (file && GetFileType(handle_of(file)) != FILE_TYPE_DISK) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::FILE* open_for_writing(const Path& path, LineWriter::Mode mode) {
    const bool append = mode == LineWriter::Mode::Append;
    if (!usable_path(path)) return nullptr;
    return system_calls.open_stream(path.c_str(), append ? L"ab" : L"wb", _SH_DENYNO);
}

bool seek_to(std::FILE* file, std::uint64_t offset) {
    return _fseeki64(file, static_cast<__int64>(offset), SEEK_SET) == 0;
}

bool sync_to_disk(std::FILE* file) {
    return system_calls.flush_file(handle_of(file)) != 0;
}

bool is_plain_file(std::FILE* file) {
    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE handle = handle_of(file);
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::uint64_t> open_file_length(std::FILE* file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle_of(file), &info)) return std::nullopt;
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

bool names_open_file(const Path& path, std::FILE* file) {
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

// Write-through: the move returns only when it is on the disk, the folder's
// entry included.
bool replace_file(const Path& from, const Path& to) {
    if (!usable_path(from) || !usable_path(to)) return false;
    return system_calls.move_file(from.c_str(), to.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

namespace {

// The path the system gives an open file or folder; Wine gives the end of any
// Unix symbolic link on the way.
std::optional<std::wstring> final_path(HANDLE handle) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
        if (length == 0) return std::nullopt;
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length + 1);
    }
}

std::optional<std::wstring> final_path(const std::wstring& name) {
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::wstring> path = final_path(handle);
    CloseHandle(handle);
    return path;
}

// The open file is a plain file on a disk and the one `name` itself names:
// its path is its folder's path and its own name, not the end of a link (Wine
// shows a Unix symbolic link as the file it leads to, with no mark of a link).
bool is_plain_file_named(HANDLE file, const Path& name) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const std::wstring& whole = name.native();
    const std::size_t separator = whole.find_last_of(L"\\/");
    const bool in_folder = separator != std::wstring::npos;
    const std::optional<std::wstring> path = final_path(file);
    // The folder with its separator, so that a drive's root stays one.
    std::optional<std::wstring> folder =
        final_path(in_folder ? whole.substr(0, separator + 1) : L".");
    if (!path || !folder) return false;
    if (folder->ends_with(L'\\')) folder->pop_back();
    const std::wstring expected = *folder + L"\\" + whole.substr(in_folder ? separator + 1 : 0);
    return CompareStringOrdinal(path->c_str(), static_cast<int>(path->size()), expected.c_str(),
                                static_cast<int>(expected.size()), TRUE) == CSTR_EQUAL;
}

// Removes the file through the handle, which leads to nothing else; a
// read-only attribute is cleared first.
bool remove_open_file(HANDLE file) {
    FILE_BASIC_INFO basic{};
    if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) return false;
    if (basic.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        basic.FileAttributes &= ~DWORD{FILE_ATTRIBUTE_READONLY};
        if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) return false;
    }
    FILE_DISPOSITION_INFO disposition{TRUE};
    return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

// Opened without following a reparse point, so a Windows link is removed
// itself; a Unix link under Wine is left, with what it leads to.
bool remove_file(const Path& path) {
    if (!usable_path(path)) return false;
    const HANDLE file =
        CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool removed = is_plain_file_named(file, path) && remove_open_file(file);
    return CloseHandle(file) && removed;
}

std::optional<std::uint64_t> file_length(const Path& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!usable_path(path) || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
        return std::nullopt;
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

bool cut_file(const Path& path, std::uint64_t length) {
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
