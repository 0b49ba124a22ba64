#pragma once
// The last bytes of a file, read without reading the rest.
#include <cstddef>
#include <optional>
#include <string>

#include "zorvan/path.h"

namespace zorvan {

// The last `count` bytes of a plain file (all of a shorter one); none when it
// cannot be read.
std::optional<std::string> file_end(const Path& path, std::size_t count);

}  // namespace zorvan
