#pragma once
// Path names as the system reads them, taken by name alone: the file
// system is never asked (a source that hangs must not hold up the run).
#include <filesystem>

namespace zorvan::collect {

// The path from the working folder when it is relative (Windows: as
// GetFullPathNameW makes it, "\\\\HOST\\SHARE\\…" kept whole).
std::filesystem::path absolute_path(const std::filesystem::path& path);

// Whether two path names spell the same name. Linux: the same bytes. Windows: the same letters,
// whatever their case.
bool same_path_name(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zorvan::collect
