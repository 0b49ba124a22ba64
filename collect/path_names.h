#pragma once
// Path names as the system reads them, taken by name alone: the file
// system is never asked (a source that hangs must not hold up the run).
#include "zorvan/path.h"

namespace zorvan::collect {

// The path from the working folder when it is relative (Windows: as
// GetFullPathNameW makes it, "\\\\HOST\\SHARE\\…" kept whole).
Path absolute_path(const Path& path);

// Whether two names of a path spell the same name. Linux: the same bytes.
// Windows: the same letters, whatever their case.
bool same_path_name(const NativePathString& a, const NativePathString& b);

}  // namespace zorvan::collect
