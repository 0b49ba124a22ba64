#pragma once
// The local clock's calendar, for every program: a moment's fields (the
// scanner's morning hours, the report's times) and a regional short date (the
// date of the viewer's games list).
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "zorvan/file_date.h"

namespace zorvan {

// The moment's calendar fields in local time, from the C library's reentrant
// call (so the TZ variable and faketime count); empty when the system has none
// for the moment. Safe on several threads at once.
std::optional<std::tm> local_calendar(std::int64_t seconds_since_1970);

// The moment's local date in code page 1251. Windows: the user's short date
// format in the system's time zone; Linux: the LC_TIME locale's date (dd.mm.yyyy
// in the C locale). Empty when the system cannot place the moment.
std::optional<std::string> local_date_text(FileTime moment);

}  // namespace zorvan
