#include "local_time.h"

#include <ctime>

namespace zorvan::report {

// The programs are single-threaded, so localtime's shared result is safe here.
std::string local_time_text(std::int64_t seconds_since_1970) {
    const auto moment = static_cast<std::time_t>(seconds_since_1970);
    const std::tm* local = std::localtime(&moment);
    if (!local) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", local);
    return text;
}

std::string census_made_text(std::int64_t made_at) {
    return "Отчёт составлен " + local_time_text(made_at);
}

}  // namespace zorvan::report
