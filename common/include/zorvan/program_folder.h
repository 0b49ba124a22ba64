#pragma once
// Where the running program lives and how data file paths are formed there.
// Both stay in the system's own form (the bytes on Linux, UTF-16 on Windows),
// so a folder whose name code page 1251 cannot hold still finds its files.
#include <string_view>

#include "zorvan/path.h"

namespace zorvan {

// Full path of the folder holding the running executable (never the working
// folder): no trailing separator, except for a root ("C:\" or "/").
Path program_folder();

// True for a root folder: "X:\" on Windows, "/" on Linux.
bool is_root_folder(const Path& folder);

// folder + separator + name (code page 1251), with no test for a trailing separator.
Path data_file_path(const Path& folder, std::string_view name);

}  // namespace zorvan
