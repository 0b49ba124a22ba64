#pragma once
// Between code page 1251 path texts (the record files' paths, what messages
// show) and the system's own form of a path.
#include <string>
#include <string_view>

#include "zorvan/path.h"

namespace zorvan {

Path native_path(std::string_view cp1251_path);

// The path as a message shows it: every character code page 1251 cannot hold
// becomes '?'. Never used to reach the file again.
std::string shown_path(const Path& path);

// The path in UTF-8, whole whatever its characters: for the console. On Linux
// the name's own bytes.
std::string utf8_path(const Path& path);

}  // namespace zorvan
