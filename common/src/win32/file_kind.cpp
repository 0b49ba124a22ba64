#include "zorvan/file_kind.h"

#include <windows.h>

namespace zorvan {

FileKind file_kind(const Path& path) {
    const std::wstring& name = path.native();
    if (name.empty() || name.find(L'\0') != std::wstring::npos) return FileKind::Unknown;
    // Opened for no access at all: it only asks what the name holds.
    const HANDLE file =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FileKind::Unknown;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool plain = GetFileType(file) == FILE_TYPE_DISK &&
                       GetFileInformationByHandle(file, &info) &&
                       (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    CloseHandle(file);
    return plain ? FileKind::PlainFile : FileKind::NoPlainFile;
}

}  // namespace zorvan
