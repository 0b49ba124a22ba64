#include "local_time.h"

namespace zorvan::report {

bool local_calendar(std::time_t moment, std::tm& local) {
    return localtime_r(&moment, &local) != nullptr;
}

}  // namespace zorvan::report
