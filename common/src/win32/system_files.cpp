#include "system_files.h"

#include <io.h>
#include <share.h>
#include <windows.h>

#include <cstdio>

#include "zorvan/line_io.h"

namespace zorvan {
namespace {

bool usable_path(const std::filesystem::path& path) {
    return !path.empty() && path.native().find(L'\0') == std::wstring::npos;
}

}  // namespace

std::FILE* open_for_reading(const std::filesystem::path& path) {
    if (!usable_path(path)) return nullptr;
    std::FILE* file = _wfsopen(path.c_str(), L"rb", _SH_DENYNO);
    // Device names such as CON or COM1 open too; reading them could wait forever.
    const auto handle = file ? reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))) : nullptr;
    if (file && GetFileType(handle) != FILE_TYPE_DISK) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

std::FILE* open_for_writing(const std::filesystem::path& path, bool append) {
    if (!usable_path(path)) return nullptr;
    return _wfsopen(path.c_str(), append ? L"ab" : L"wb", _SH_DENYNO);
}

bool sync_to_disk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

// Write-through: the move returns only when it is on the disk, the folder's
// entry included.
bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!usable_path(from) || !usable_path(to)) return false;
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool remove_file(const std::filesystem::path& path) {
    return usable_path(path) && DeleteFileW(path.c_str()) != 0;
}

}  // namespace zorvan
