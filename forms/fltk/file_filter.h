#pragma once
// The Open-file dialog's one filter, as the operator reads it and as FLTK
// matches file names with it.
#include <string>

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

}  // namespace forms::fltk
