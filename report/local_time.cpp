/*
 * Turns seconds since 1970 into local date and time text, and into the report's "made at" line.
 */
#include "local_time.h"

#include <ctime>
#include <optional>

#include "zorvan/local_time.h"

namespace zorvan::report {

std::string local_time_text(std::int64_t seconds_since_1970) {
    const std::optional<std::tm> local = zorvan::local_calendar(seconds_since_1970);
    // A time the calendar cannot convert still yields printable text.
    if (!local) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &*local);
    return text;
}

std::string census_made_text(std::int64_t made_at) {
    return "Отчёт составлен " + local_time_text(made_at);
}

}  // namespace zorvan::report
