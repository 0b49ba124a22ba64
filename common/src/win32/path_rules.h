#pragma once
// What Windows makes of a path's spelling alone, before any file system call:
// its drive part, names it forbids, and the reserved device names.
#include <cstddef>
#include <string_view>

namespace zorvan::win32 {

// Length of the part naming the drive: "C:", "\\?\C:", "\\?\UNC\" or "\\?\";
// 0 when there is none (a relative or a network path).
std::size_t drive_part_length(std::string_view path);

// The drive letter of "C:…" or "\\?\C:…" in upper case, or 0.
char drive_letter(std::string_view path);

// Any of < > " | ? * or a control character (0 to 31) after the drive part.
// FindFirstFileW reads some of them as wildcards, and Windows versions answer
// the others differently, so they make a malformed name on every Windows.
bool holds_forbidden_character(std::string_view path);

// The last part, without its extension and trailing blanks, is CON, PRN, AUX,
// NUL, COM1 to COM9 or LPT1 to LPT9 in any letter case: Windows opens the
// device whatever folder stands before it.
bool names_device(std::string_view path);

// The path ends in a separator, so it can only name a folder.
bool ends_in_separator(std::string_view path);

}  // namespace zorvan::win32
