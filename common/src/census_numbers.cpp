#include "zorvan/census_numbers.h"

#include <cfloat>

#include "zorvan/numbers.h"

// The share is rounded from a double: wider intermediates (the x87 unit) would
// round 23 of 40 up to 58.
static_assert(FLT_EVAL_METHOD == 0, "build with IEEE double arithmetic (-mfpmath=sse on x86)");

namespace zorvan {

std::optional<int> computer_number(std::string_view text) {
    const double value = leading_number_value(text);
    // whole_number_in() rounds; a computer number must already be whole.
    if (whole_number(value) != value) return std::nullopt;
    const auto whole = whole_number_in(value, 0, 255);
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
}

std::int64_t share_percent(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return 0;
    const double share = static_cast<double>(part) / static_cast<double>(whole) * 100.0;
    return static_cast<std::int64_t>(whole_number(share));
}

}  // namespace zorvan
