#pragma once
// The Open-file dialog's one filter, as the operator reads it and as FLTK
// matches file names with it.
#include <string>
#include <vector>

#include "forms/services.h"

namespace forms::fltk {

// "Файлы программ" with "*.exe;*.bat;*.cmd" is shown as
// "Файлы программ (*.exe; *.bat; *.cmd)" (UTF-8); without patterns, the
// description alone.
std::string shown_filter(const FileFilter& filter);

// The same patterns in fl_filename_match() notation, which ignores letter
// case as Windows does: "*.exe;*.bat" becomes "{*.exe,*.bat}". Without
// patterns every file matches ("*").
std::string matching_pattern(const FileFilter& filter);

// The same with the names given matched too, each as it is: the program
// files of the folder shown, which on Linux need no .exe to be run.
std::string matching_pattern(const FileFilter& filter, const std::vector<std::string>& names);

}  // namespace forms::fltk
