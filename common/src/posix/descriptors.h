#pragma once
// File names and descriptors as the POSIX calls take them (system_files.cpp).
#include <optional>
#include <string>

#include "zorvan/path.h"

namespace zorvan {

// The path as the system call takes it; empty for a path the system cannot
// hold (empty, or holding a NUL byte, which could only name some other file).
std::optional<std::string> system_path(const Path& path);

// Opens without blocking (a FIFO without a writer or reader would otherwise
// wait forever), then makes the descriptor blocking again. -1 on failure.
int open_descriptor(const std::string& path, int flags);

// True for a descriptor of a plain file.
bool is_plain_file(int fd);

}  // namespace zorvan
