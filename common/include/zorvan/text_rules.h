#pragma once
// Comparing and folding texts (code page 1251 bytes).
#include <array>
#include <string>
#include <string_view>

namespace zorvan {

// Same characters in the same order; letter case counts.
inline bool text_equal(std::string_view a, std::string_view b) {
    return a == b;
}

// Every Latin and Cyrillic letter of code page 1251 in its lower-case form
// (Ё, Ukrainian, Belarusian, Serbian and Macedonian letters included).
char lower_case(char c);
std::string lower_case(std::string_view text);

// The same as a table indexed by the byte's unsigned value, for a loop that
// folds many bytes.
using CaseTable = std::array<unsigned char, 256>;
const CaseTable& lower_case_table();

}  // namespace zorvan
