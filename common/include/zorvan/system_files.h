#pragma once
// Files handled by name as a whole: replaced, removed, measured and cut back.
#include <cstdint>
#include <optional>

#include "zorvan/path.h"

namespace zorvan {

// Rename `from` over `to`, replacing it whole; true once the new name is on the disk.
bool replace_file(const Path& from, const Path& to);
// Removes the file `path` names itself (read-only or not), never one a link
// there leads to; a folder, a FIFO or a device stays. False when none was removed.
bool remove_file(const Path& path);
// A file's length in bytes; none when it cannot be asked.
std::optional<std::uint64_t> file_length(const Path& path);
// Cuts an existing file back to `length` bytes.
bool cut_file(const Path& path, std::uint64_t length);

}  // namespace zorvan
