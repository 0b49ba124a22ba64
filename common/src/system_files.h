#pragma once
// Open files the per-platform way, for the library's own readers and writers:
// opened, synced and asked what they are. What is done to a whole file by its
// name is zorvan/system_files.h; both are system_files.cpp.
#include <cstdint>
#include <cstdio>
#include <optional>

#include "zorvan/line_writer.h"
#include "zorvan/path.h"

namespace zorvan {

// A plain file opened for binary reading; nullptr for anything else (a folder,
// a FIFO or a device is refused without blocking).
std::FILE* open_for_reading(const Path& path);

// A file opened for binary writing (emptied) or appending (created when missing).
// Appending leaves the file readable by other programs meanwhile.
std::FILE* open_for_writing(const Path& path, LineWriter::Mode mode);

// Moves an open file's position to `offset` bytes from its start (beyond 2 GiB too).
bool seek_to(std::FILE* file, std::uint64_t offset);

// Hands the file's written data on to the disk; false when the system refuses.
bool sync_to_disk(std::FILE* file);

// An open file that is a plain file on a disk (no FIFO, device or folder).
bool is_plain_file(std::FILE* file);

// An open file's length in bytes now; none when it cannot be asked.
std::optional<std::uint64_t> open_file_length(std::FILE* file);

// Whether `path` names the very file that is open (the same device and inode,
// or on Windows the same volume and file ID): false once the name was removed,
// renamed over or replaced.
bool names_open_file(const Path& path, std::FILE* file);

}  // namespace zorvan
