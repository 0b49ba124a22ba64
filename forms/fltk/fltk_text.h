#pragma once
// Texts at the FLTK edge: the model's code page 1251 bytes to FLTK's UTF-8 and back.
#include <string>
#include <string_view>

namespace forms::fltk {

// For a widget's label: UTF-8, CR LF (or a lone CR or LF) as FLTK's line break,
// and '@' doubled so FLTK draws it instead of reading a symbol name after it.
std::string label_text(std::string_view cp1251);

// For an entry of a drop-down list: as a label, and '&' doubled so that FLTK's
// menus do not read it as a shortcut mark.
std::string menu_text(std::string_view cp1251);

// For the value of an input or a browser line: UTF-8, nothing else changed.
std::string value_text(std::string_view cp1251);

// What the user typed, back in code page 1251; characters it cannot store
// become '?' and are reported as unstorable.
struct EditedText {
    std::string text;
    bool unstorable = false;
};
EditedText edited_text(std::string_view utf8);

}  // namespace forms::fltk
