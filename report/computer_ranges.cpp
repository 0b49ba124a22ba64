#include "computer_ranges.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace zorvan::report {

namespace {

constexpr std::string_view kDash = "\xE2\x80\x93";  // U+2013 EN DASH

// Every computer number's digits, made once: a page of 100,000 games writes
// millions of them.
struct NumberText {
    char digits[3];
    unsigned char length;
};

constexpr std::array<NumberText, ComputerSet::kEnd> number_texts() {
    std::array<NumberText, ComputerSet::kEnd> texts{};
    for (int n = 0; n < ComputerSet::kEnd; ++n) {
        NumberText& text = texts[static_cast<std::size_t>(n)];
        const int hundreds = n / 100, tens = n / 10 % 10, ones = n % 10;
        if (hundreds > 0) text.digits[text.length++] = static_cast<char>('0' + hundreds);
        if (n >= 10) text.digits[text.length++] = static_cast<char>('0' + tens);
        text.digits[text.length++] = static_cast<char>('0' + ones);
    }
    return texts;
}

constexpr std::array<NumberText, ComputerSet::kEnd> kNumberTexts = number_texts();

// Writes the number's digits at `at`; returns where they end. All four bytes
// of the table's entry are copied at once: what follows the digits is
// written over next or lies past the text's end.
char* put_number(char* at, int number) {
    const NumberText& text = kNumberTexts[static_cast<std::size_t>(number)];
    std::memcpy(at, &text, sizeof text);
    return at + text.length;
}

char* put_text(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

// More than the longest text a set can give: no member takes more than three
// digits and a separator (", " or the three bytes of the dash), and the last
// number's copy writes one byte past its digits.
constexpr std::size_t kLongest = ComputerSet::kEnd * 6 + 1;

}  // namespace

// Only the members that begin or end a run are visited, a word of the set at
// a time: a member begins one when the number before it is absent, and ends
// one when the number after it is.
void append_computer_ranges(std::string& out, const ComputerSet& computers) {
    char text[kLongest];
    char* end = text;
    int first = -1;  // the number the current run began with; -1 before any
    for (int index = 0; index < ComputerSet::kWords; ++index) {
        const std::uint64_t members = computers.word(index);
        const std::uint64_t before_present =
            members << 1 | (index > 0 ? computers.word(index - 1) >> 63 : 0);
        const std::uint64_t after_present =
            members >> 1 | (index + 1 < ComputerSet::kWords ? computers.word(index + 1) << 63 : 0);
        const std::uint64_t begins = members & ~before_present, ends = members & ~after_present;
        for (std::uint64_t edges = begins | ends; edges != 0; edges &= edges - 1) {
            const int bit = std::countr_zero(edges);
            const int number = index * 64 + bit;
            if (begins >> bit & 1) {
                if (first >= 0) end = put_text(end, ", ");
                end = put_number(end, number);
                first = number;
            }
            if (ends >> bit & 1 && number != first) {
                end = put_text(end, number == first + 1 ? std::string_view(", ") : kDash);
                end = put_number(end, number);
            }
        }
    }
    out.append(text, end);
}

}  // namespace zorvan::report
