#include "zorvan/text_rules.h"

namespace zorvan {
namespace {

// Capital letters of the code page outside A-Z and А-Я, each with its small
// letter: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є Ї І Ѕ. All of them lie in 0x80-0xBF.
struct LetterPair {
    unsigned char capital, small;
};
constexpr LetterPair kOtherCapitals[] = {
    {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
    {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
    {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE},
};

constexpr CaseTable make_fold_table() {
    CaseTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        const bool regular_capital = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDF);
        table[byte] = static_cast<unsigned char>(regular_capital ? byte + 0x20 : byte);
    }
    for (const LetterPair& pair : kOtherCapitals) table[pair.capital] = pair.small;
    return table;
}

constexpr CaseTable kFold = make_fold_table();

}  // namespace

const CaseTable& lower_case_table() {
    return kFold;
}

char lower_case(char c) {
    return static_cast<char>(kFold[static_cast<unsigned char>(c)]);
}

std::string lower_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower_case(c);
    return out;
}

}  // namespace zorvan
