#include "computer_ranges.h"

#include "zorvan/numbers.h"

namespace zorvan::report {

namespace {

constexpr const char* kDash = "\xE2\x80\x93";  // U+2013 EN DASH

void append_run(std::string& out, std::size_t first, std::size_t last) {
    if (!out.empty()) out += ", ";
    out += plain_number_text(static_cast<std::int64_t>(first));
    if (last == first) return;
    out += last == first + 1 ? ", " : kDash;
    out += plain_number_text(static_cast<std::int64_t>(last));
}

}  // namespace

std::string computer_ranges(const ComputerSet& computers) {
    std::string out;
    std::size_t i = 0;
    while (i < computers.size()) {
        if (!computers[i]) {
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < computers.size() && computers[last + 1]) ++last;
        append_run(out, i, last);
        i = last + 1;
    }
    return out;
}

}  // namespace zorvan::report
