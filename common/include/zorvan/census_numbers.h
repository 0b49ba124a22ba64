#pragma once
// The census's own numbers: computer numbers, the computer count and the share
// of the room, the same in every program that shows them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvan {

// The leading number value of `text` when it is a whole number from 0 to 255;
// empty for fractions, values outside that range and infinities.
std::optional<int> computer_number(std::string_view text);

// The computer count N from the command line: no argument, or one without a
// leading number, gives 0.
inline std::optional<int> computer_count_in(std::string_view argument_text) {
    return computer_number(argument_text);
}

// `part` divided by `whole`, times 100, in double precision, as a whole number
// (an exact half to the even neighbour: 23 of 40 is 57.49999999999999, so 57).
// 0 when `whole` is 0.
std::int64_t share_percent(std::int64_t part, std::int64_t whole);

}  // namespace zorvan
