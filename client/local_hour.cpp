#include "local_hour.h"

#include <ctime>
#include <optional>

#include "zorvan/local_time.h"

namespace zorvan::client {

int local_hour() {
    const std::time_t now = std::time(nullptr);
    if (now == static_cast<std::time_t>(-1)) return -1;
    const std::optional<std::tm> local = local_calendar(now);
    return local ? local->tm_hour : -1;
}

}  // namespace zorvan::client
