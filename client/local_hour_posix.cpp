#include <ctime>

#include "local_hour.h"

namespace zorvan::client {

int local_hour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return -1;
    return local.tm_hour;
}

}  // namespace zorvan::client
