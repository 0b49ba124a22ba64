#include "zorvan/testing/unreadable_file.h"

#include <windows.h>

namespace zorvan::testing {

// The file is held open by a handle that shares writing but no reading, as a
// program that locks its file does: every open for reading fails with a
// sharing violation, while the lookup still finds it and appending works.
UnreadableFile::UnreadableFile(const std::filesystem::path& file) {
    const HANDLE lock =
        CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lock == INVALID_HANDLE_VALUE) return;
    lock_ = lock;
    made_ = true;
}

UnreadableFile::~UnreadableFile() {
    if (lock_ != nullptr) CloseHandle(static_cast<HANDLE>(lock_));
}

}  // namespace zorvan::testing
