#pragma once
// One scratch file per fuzzing process, removed when the process ends.
#include <string_view>

#include "zorvan/path.h"

namespace zorvan::fuzz {

// The path of this process's scratch file called `role`.
Path scratch_path(std::string_view role);

// Replaces the scratch file's content with exactly these bytes.
void write_bytes(const Path& path, std::string_view bytes);

}  // namespace zorvan::fuzz
