#pragma once
// A moment as the page shows it: local date and time, "18.12.2026 07:45".
#include <cstdint>
#include <string>

namespace zorvan::report {

std::string local_time_text(std::int64_t seconds_since_1970);

}  // namespace zorvan::report
