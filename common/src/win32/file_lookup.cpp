#include "zorvan/file_lookup.h"

#include <windows.h>

#include "zorvan/wide_text.h"

namespace zorvan {
namespace {

Lookup answer(Lookup::Answer kind, std::string name = {}) {
    return {kind, std::move(name)};
}

// A drive letter that names no drive is refused outright rather than answered
// empty (FindFirstFileW would only say "path not found").
bool names_absent_drive(std::wstring_view path) {
    if (path.size() < 2 || path[1] != L':') return false;
    const wchar_t root[] = {path[0], L':', L'\\', L'\0'};
    return GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR;
}

bool is_plain_file(DWORD attributes) {
    return (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

}  // namespace

Lookup file_lookup(const std::filesystem::path& file) {
    const std::wstring& path = file.native();
    if (path.empty()) return answer(Lookup::Answer::Empty);
    // Wildcards would make FindFirstFileW search a pattern; in a path they are malformed.
    if (path.find_first_of(std::wstring_view(L"*?\0", 3)) != std::wstring::npos) {
        return answer(Lookup::Answer::Failed);
    }
    if (names_absent_drive(path)) return answer(Lookup::Answer::Failed);
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return answer(absent ? Lookup::Answer::Empty : Lookup::Answer::Failed);
    }
    FindClose(search);
    if (!is_plain_file(found.dwFileAttributes)) return answer(Lookup::Answer::Empty);
    return answer(Lookup::Answer::Found, narrow_text(found.cFileName));
}

}  // namespace zorvan
