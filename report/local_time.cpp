#include "local_time.h"

#include <ctime>

static_assert(sizeof(std::time_t) == 8, "a 32-bit time_t cannot hold dates after 2038");

namespace zorvan::report {

std::string local_time_text(std::int64_t seconds_since_1970) {
    std::tm local{};
    if (!local_calendar(static_cast<std::time_t>(seconds_since_1970), local)) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

std::string census_made_text(std::int64_t made_at) {
    return "Отчёт составлен " + local_time_text(made_at);
}

}  // namespace zorvan::report
