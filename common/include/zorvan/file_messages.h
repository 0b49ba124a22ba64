#pragma once
// The message texts for file failures that more than one program reports.
#include <string>
#include <string_view>

#include "zorvan/cp1251.h"

namespace zorvan {

// A file that is there but cannot be read: the text, then the file's path
// (as shown, in code page 1251) on a line of its own.
inline std::string unreadable_file_message(std::string_view shown_path) {
    return cp1251("Не удалось прочитать файл\r\n") + std::string(shown_path);
}

}  // namespace zorvan
