#include "zorvan/staged_file.h"

#include <windows.h>

#include <string>

#include "win32/system_calls.h"
#include "zorvan/system_files.h"

namespace zorvan {

namespace {

HANDLE as_handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

// A file left under the name goes first, a read-only one too; a folder, a
// FIFO or a link stays (see remove_file), and the create then fails.
bool StagedFile::create(const Path& path) {
    remove_file(path);
    return create_new(path);
}

// The exclusive create opens no reparse point it might meet.
bool StagedFile::create_new(const Path& path) {
    close();
    const std::wstring& name = path.native();
    if (name.find(L'\0') != std::wstring::npos) return false;
    const HANDLE file =
        system_calls.create_file(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    if (file == INVALID_HANDLE_VALUE) return false;
    if (!GetFileInformationByHandle(file, &info)) {
        CloseHandle(file);
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    device_ = info.dwVolumeSerialNumber;
    file_id_ = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return true;
}

bool StagedFile::write_all(std::string_view bytes) {
    if (handle_ == -1) return false;
    while (!bytes.empty()) {
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!system_calls.write_file(as_handle(handle_), bytes.data(), chunk, &written, nullptr) ||
            written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool StagedFile::sync_and_close() {
    if (handle_ == -1) return false;
    const bool synced = system_calls.flush_file(as_handle(handle_)) != 0;
    const bool closed = CloseHandle(as_handle(handle_)) != 0;
    handle_ = -1;
    return synced && closed;
}

void StagedFile::close() {
    if (handle_ == -1) return;
    CloseHandle(as_handle(handle_));
    handle_ = -1;
}

bool StagedFile::is_at(const Path& path) const {
    const HANDLE named = CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool same = GetFileInformationByHandle(named, &info) &&
                      info.dwVolumeSerialNumber == device_ &&
                      ((std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow) == file_id_;
    CloseHandle(named);
    return same;
}

bool may_replace(const Path& path) {
    const std::wstring& native = path.native();
    if (native.find(L'\0') != std::wstring::npos) return false;
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    const HANDLE file =
        system_calls.create_file(native.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// Windows has no call that drops one file's cached pages: they are freed
// with the file, as before.
void drop_cached_pages(const Path&) {}

}  // namespace zorvan
