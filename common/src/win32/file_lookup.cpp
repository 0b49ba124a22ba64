#include "zorvan/file_lookup.h"

#include <windows.h>

#include <optional>

#include "win32/drive_presence.h"
#include "win32/path_rules.h"
#include "zorvan/wide_text.h"

namespace zorvan {

namespace {

using Answer = Lookup::Answer;

// What the path's spelling and its drive answer before the file system is asked.
std::optional<Answer> answer_before_asking(std::string_view path) {
    if (path.empty()) return Answer::Empty;
    if (win32::holds_forbidden_character(path)) return Answer::Failed;
    const char letter = win32::drive_letter(path);
    if (letter != '\0' && !win32::drive_present(letter)) return Answer::Failed;
    if (win32::ends_in_separator(path) || win32::names_device(path)) return Answer::Empty;
    return std::nullopt;
}

bool is_plain_file(DWORD attributes) {
    return (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

// A folder part of the path that names a file: the path runs through it and
// names nothing. Asked only after a refusal, so a found file costs nothing.
bool runs_through_file(const std::wstring& path, std::size_t drive_part) {
    for (std::size_t end = path.find_last_of(L"\\/"); end != std::wstring::npos && end > drive_part;
         end = path.find_last_of(L"\\/", end - 1)) {
        const DWORD attributes = GetFileAttributesW(path.substr(0, end).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        }
    }
    return false;
}

// What the file system's refusal (its error, just taken) means for the path.
Answer refusal_answer(DWORD error, const std::wstring& path, std::size_t drive_part) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Answer::Empty;
        case ERROR_INVALID_NAME:  // Wine's answer for a path through a file
        case ERROR_DIRECTORY:
            return runs_through_file(path, drive_part) ? Answer::Empty : Answer::Failed;
        default:
            return Answer::Failed;
    }
}

// The file system's answer for a path it is asked about.
Lookup searched(const std::wstring& wide, std::size_t drive_part) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(wide.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return {refusal_answer(GetLastError(), wide, drive_part), {}};
    }
    FindClose(search);
    if (!is_plain_file(found.dwFileAttributes)) return {Answer::Empty, {}};
    return {Answer::Found, narrow_text(found.cFileName)};
}

}  // namespace

Lookup file_lookup(std::string_view path) {
    if (const std::optional<Answer> early = answer_before_asking(path)) return {*early, {}};
    return searched(wide_text(path), win32::drive_part_length(path));
}

// The program's own files: a path the system made, so only a wildcard (which
// FindFirstFileW would read as a pattern) or a NUL is refused before asking.
Lookup file_lookup(const Path& file) {
    const std::wstring& path = file.native();
    if (path.empty()) return {Answer::Empty, {}};
    if (path.find_first_of(std::wstring_view(L"*?\0", 3)) != std::wstring::npos) {
        return {Answer::Failed, {}};
    }
    return searched(path, 0);
}

Lookup::Answer file_presence(std::string_view path) {
    if (const std::optional<Answer> early = answer_before_asking(path)) return *early;
    const std::wstring wide = wide_text(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return refusal_answer(GetLastError(), wide, win32::drive_part_length(path));
    }
    return is_plain_file(attributes) ? Answer::Found : Answer::Empty;
}

}  // namespace zorvan
