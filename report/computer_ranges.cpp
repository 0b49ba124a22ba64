#include "computer_ranges.h"

#include <array>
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

// Writes the number's digits at `at`; returns where they end.
char* put_number(char* at, int number) {
    const NumberText& text = kNumberTexts[static_cast<std::size_t>(number)];
    for (unsigned char i = 0; i < text.length; ++i) *at++ = text.digits[i];
    return at;
}

char* put_text(char* at, std::string_view text) {
    for (char c : text) *at++ = c;
    return at;
}

// More than the longest text a set can give: no member takes more than three
// digits and a separator (", " or the three bytes of the dash).
constexpr std::size_t kLongest = ComputerSet::kEnd * 6;

}  // namespace

void append_computer_ranges(std::string& out, const ComputerSet& computers) {
    char text[kLongest];
    char* end = text;
    const int lowest = computers.next(0);
    for (int first = lowest; first != ComputerSet::kEnd;) {
        const int last = computers.next_absent(first) - 1;
        if (first != lowest) end = put_text(end, ", ");
        end = put_number(end, first);
        if (last != first) {
            end = put_text(end, last == first + 1 ? std::string_view(", ") : kDash);
            end = put_number(end, last);
        }
        first = computers.next(last + 1);
    }
    out.append(text, end);
}

}  // namespace zorvan::report
