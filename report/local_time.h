#pragma once
// A moment as the report shows it: local date and time, "18.12.2026 07:45:12".
#include <cstdint>
#include <ctime>
#include <string>

namespace zorvan::report {

// Safe on several threads at once, as the page and the table are written side by side.
std::string local_time_text(std::int64_t seconds_since_1970);

// "Отчёт составлен 18.12.2026 07:45:12": the page and the table both begin
// with it, so a page and a table from two different runs can be told apart.
std::string census_made_text(std::int64_t made_at);

// The moment's calendar fields in local time, from the system's reentrant
// call (local_calendar_<system>.cpp); false when it has none for the moment.
bool local_calendar(std::time_t moment, std::tm& local);

}  // namespace zorvan::report
