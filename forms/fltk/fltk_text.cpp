#include "fltk_text.h"

#include "zorvan/cp1251.h"

namespace forms::fltk {

std::string label_text(std::string_view cp1251) {
    std::string utf8 = zorvan::cp1251_to_utf8(cp1251);
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        char c = utf8[i];
        if (c == '\r') {
            shown += '\n';
            if (i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        } else if (c == '@') {
            shown += "@@";
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string menu_text(std::string_view cp1251) {
    std::string shown;
    for (char c : label_text(cp1251)) {
        shown += c;
        if (c == '&') shown += '&';
    }
    return shown;
}

std::string value_text(std::string_view cp1251) {
    return zorvan::cp1251_to_utf8(cp1251);
}

EditedText edited_text(std::string_view utf8) {
    if (auto exact = zorvan::utf8_to_cp1251(utf8)) return {std::move(*exact), false};
    return {zorvan::cp1251(utf8), true};
}

}  // namespace forms::fltk
