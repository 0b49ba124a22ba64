#pragma once
// Where the running program lives and how data file paths are formed there.
#include <string>
#include <string_view>

namespace zorvan {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Full path of the folder holding the running executable (never the working
// folder): no trailing separator, except for a root ("C:\" or "/").
std::string program_folder();

// True for a root folder: "X:\" on Windows, "/" on Linux.
bool is_root_folder(std::string_view folder);

// folder + separator + name, with no test for a trailing separator.
std::string data_file_path(std::string_view folder, std::string_view name);

}  // namespace zorvan
