#pragma once
// The browse rules: the Open-file dialog CD and the second path derived from
// the first by replacing one character.
#include <string>
#include <string_view>

#include "forms/services.h"
#include "zorvan/path.h"

namespace zorvan::config {

// The second path of a record: path1 with the character at position number_text
// (counted from 1) replaced by simbol_text; path1 itself when that rule does not
// apply, and empty for an empty path1.
std::string second_path(std::string_view path1, std::string_view number_text,
                        std::string_view simbol_text);

// The Open-file dialog CD: the platform's dialog, the folder it opens in and the
// full path it reported last (empty when it was cancelled, or when the chosen
// file's path code page 1251 cannot hold: `chose_unstorable` then).
struct OpenFileDialog {
    forms::FileDialog& dialog;
    zorvan::Path initial_folder;
    std::string file_name;
    bool chose_unstorable = false;

    void show_open();
};

}  // namespace zorvan::config
