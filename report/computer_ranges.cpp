#include "computer_ranges.h"

#include <charconv>

namespace zorvan::report {

namespace {

constexpr const char* kDash = "\xE2\x80\x93";  // U+2013 EN DASH

void append_number(std::string& out, int number) {
    char digits[4];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void append_run(std::string& out, int first, int last) {
    if (!out.empty()) out += ", ";
    append_number(out, first);
    if (last == first) return;
    out += last == first + 1 ? ", " : kDash;
    append_number(out, last);
}

}  // namespace

std::string computer_ranges(const ComputerSet& computers) {
    std::string out;
    for (int first = computers.next(0); first != ComputerSet::kEnd;) {
        int last = first;
        while (last + 1 < ComputerSet::kEnd && computers.contains(last + 1)) ++last;
        append_run(out, first, last);
        first = computers.next(last + 1);
    }
    return out;
}

}  // namespace zorvan::report
