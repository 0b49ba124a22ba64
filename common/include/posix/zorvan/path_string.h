#pragma once
// Linux's string for paths, the name's own bytes, and the separator of its names.
#include <string>

namespace zorvan {

using NativePathString = std::string;
inline constexpr char kPathSeparator = '/';

}  // namespace zorvan
