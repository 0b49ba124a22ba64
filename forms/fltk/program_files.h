#pragma once
// The files of a folder that may be run as programs on Linux.
#include <string>
#include <vector>

namespace forms::fltk {

// The names of the plain files in the folder (links followed) with an execute
// permission for anyone; none when it cannot be read.
std::vector<std::string> program_files(const std::string& folder);

}  // namespace forms::fltk
