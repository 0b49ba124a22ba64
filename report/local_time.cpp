#include "local_time.h"

#include <ctime>

static_assert(sizeof(std::time_t) == 8, "a 32-bit time_t cannot hold dates after 2038");

namespace zorvan::report {

// The programs are single-threaded, so localtime's shared result is safe here.
std::string local_time_text(std::int64_t seconds_since_1970) {
    const auto moment = static_cast<std::time_t>(seconds_since_1970);
    const std::tm* local = std::localtime(&moment);
    if (!local) return "?";
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", local);
    return text;
}

}  // namespace zorvan::report
