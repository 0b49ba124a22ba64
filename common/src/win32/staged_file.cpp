#include "zorvan/staged_file.h"

#include <windows.h>

#include <string>

namespace zorvan {

namespace {

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

bool StagedFile::create(const Path& path) {
    close();
    if (path.native().find(L'\0') != std::wstring::npos) return false;
    // Always a new file of our own: a link or file left under the name goes
    // first, and the exclusive create opens no reparse point it might meet.
    const std::wstring& name = path.native();
    // DeleteFileW removes a symbolic link itself, never its target.
    if (!DeleteFileW(name.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    const HANDLE file =
        CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool StagedFile::write_all(std::string_view bytes) {
    if (handle_ == -1) return false;
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(as_handle(handle_), bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool StagedFile::sync_and_close() {
    if (handle_ == -1) return false;
    const bool synced = FlushFileBuffers(as_handle(handle_)) != 0;
    const bool closed = CloseHandle(as_handle(handle_)) != 0;
    handle_ = -1;
    return synced && closed;
}

void StagedFile::close() {
    if (handle_ == -1) return;
    CloseHandle(as_handle(handle_));
    handle_ = -1;
}

bool may_replace(const Path& path) {
    const std::wstring& native = path.native();
    if (native.find(L'\0') != std::wstring::npos) return false;
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    const HANDLE file =
        CreateFileW(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace zorvan
