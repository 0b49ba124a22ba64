#pragma once
// Whether a run may do its work now: in the morning hours, or at once on "start".
#include <string_view>

namespace zorvan::client {

// True when the argument text is exactly "start" (letter case counts), or when
// the local hour is 7 or 8 (07:00:00 to 08:59:59).
bool time_gate_open(std::string_view argument_text, int hour);

}  // namespace zorvan::client
