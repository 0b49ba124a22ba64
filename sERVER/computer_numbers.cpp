#include "computer_numbers.h"

#include "zorvan/numbers.h"

namespace zorvan::server {

std::optional<int> computer_number(std::string_view text) {
    const double value = leading_number_value(text);
    // whole_number_in() rounds; a computer number must already be whole.
    if (whole_number(value) != value) return std::nullopt;
    const auto whole = whole_number_in(value, 0, 255);
    if (!whole) return std::nullopt;
    return static_cast<int>(*whole);
}

}  // namespace zorvan::server
