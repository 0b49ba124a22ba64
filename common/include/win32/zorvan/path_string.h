#pragma once
// Windows' string for paths, UTF-16 as the "W" calls take it, and the separator
// of its names.
#include <string>

namespace zorvan {

using NativePathString = std::wstring;
inline constexpr char kPathSeparator = '\\';

}  // namespace zorvan
