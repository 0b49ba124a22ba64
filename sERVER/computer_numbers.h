#pragma once
// Computer numbers and the computer count: whole numbers from 0 to 255.
#include <optional>
#include <string_view>

namespace zorvan::server {

// The leading number value of `text` when it is a whole number from 0 to 255;
// empty for fractions, values outside that range and infinities.
std::optional<int> computer_number(std::string_view text);

// The computer count N from the command line: no argument, or one without a
// leading number, gives 0.
inline std::optional<int> computer_count_in(std::string_view argument_text) {
    return computer_number(argument_text);
}

}  // namespace zorvan::server
