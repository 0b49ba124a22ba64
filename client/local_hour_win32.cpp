#include <ctime>

#include "local_hour.h"

static_assert(sizeof(std::time_t) == 8, "a 32-bit time_t cannot hold dates after 2038");

namespace zorvan::client {

int local_hour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_s(&local, &now) != 0) return -1;
    return local.tm_hour;
}

}  // namespace zorvan::client
