#pragma once
// A moment as the report shows it: local date and time, "18.12.2026 07:45:12".
#include <cstdint>
#include <string>

namespace zorvan::report {

// Safe on several threads at once, as the page and the table are written side by side.
std::string local_time_text(std::int64_t seconds_since_1970);

// "Отчёт составлен 18.12.2026 07:45:12": the page and the table both begin
// with it, so a page and a table from two different runs can be told apart.
std::string census_made_text(std::int64_t made_at);

}  // namespace zorvan::report
