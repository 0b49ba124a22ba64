#pragma once
// The Open-file dialog's filter in FLTK's notation.
#include <string>

#include "forms/services.h"

namespace forms::fltk {

// "Файлы программ" with "*.exe;*.bat;*.cmd" becomes "Файлы программ\t*.{exe,bat,cmd}"
// (UTF-8); patterns that do not all share the "*." form become "{p1,p2}".
std::string fltk_filter(const FileFilter& filter);

}  // namespace forms::fltk
