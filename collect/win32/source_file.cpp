#include "source_file.h"

#include <windows.h>

namespace zorvan::collect {

namespace {

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// A path that names nothing, a computer that is off or away, or any other refusal.
Outcome failed_lookup(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_NOT_READY:
            return Outcome::Missing;
        case ERROR_BAD_NETPATH:
        case ERROR_NETNAME_DELETED:
        case ERROR_UNEXP_NET_ERR:
        case ERROR_SEM_TIMEOUT:
        case ERROR_REM_NOT_LIST:
        case ERROR_NETWORK_UNREACHABLE:
        case ERROR_HOST_UNREACHABLE:
            return Outcome::NoAnswer;
        default:
            return Outcome::Unreadable;
    }
}

}  // namespace

SourceFile::~SourceFile() {
    if (handle_ != -1) CloseHandle(as_handle(handle_));
}

Outcome SourceFile::open(const Path& path) {
    const std::wstring& name = path.native();
    if (name.find(L'\0') != std::wstring::npos) return Outcome::Missing;
    // A device has no attributes to give (Wine: ERROR_INVALID_PARAMETER); the
    // opened file's type tells it.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    const Outcome lookup =
        attributes == INVALID_FILE_ATTRIBUTES ? failed_lookup(GetLastError()) : Outcome::Collected;
    if (lookup == Outcome::Missing || lookup == Outcome::NoAnswer) return lookup;
    if (lookup == Outcome::Collected && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Outcome::NotPlainFile;
    // The scanner on that computer may be renaming its new file in meanwhile.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) return failed_lookup(GetLastError());
    handle_ = reinterpret_cast<std::intptr_t>(file);
    // NUL, CON, COM1 and pipes answer as files; only a disk file is one.
    return GetFileType(file) == FILE_TYPE_DISK ? Outcome::Collected : Outcome::NotPlainFile;
}

std::int64_t SourceFile::read(char* buffer, std::size_t size) {
    DWORD got = 0;
    if (!ReadFile(as_handle(handle_), buffer, static_cast<DWORD>(size), &got, nullptr)) return -1;
    return got;
}

}  // namespace zorvan::collect
