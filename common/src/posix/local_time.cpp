#include "zorvan/local_time.h"

#include <clocale>
#include <cstdio>

#include "zorvan/cp1251.h"

static_assert(sizeof(std::time_t) == 8, "a 32-bit time_t cannot hold dates after 2038");

namespace zorvan {
namespace {

// The user's LC_TIME locale, taken from the environment on first use (copied:
// setlocale's answer is overwritten by its next call).
const std::string& time_locale_name() {
    static const std::string name = [] {
        std::setlocale(LC_TIME, "");
        const char* current = std::setlocale(LC_TIME, nullptr);
        return std::string(current ? current : "C");
    }();
    return name;
}

// C, POSIX and their UTF-8 forms (C.UTF-8) have no regional date of their own.
bool is_plain_locale(const std::string& name) {
    return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

}  // namespace

std::optional<std::tm> local_calendar(std::int64_t seconds_since_1970) {
    const auto moment = static_cast<std::time_t>(seconds_since_1970);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return std::nullopt;
    return local;
}

std::optional<std::string> local_date_text(FileTime moment) {
    const std::optional<std::tm> local = local_calendar(moment.seconds);
    if (!local) return std::nullopt;
    char text[128];
    const bool plain = is_plain_locale(time_locale_name());
    const std::size_t length =
        plain ? std::snprintf(text, sizeof text, "%02d.%02d.%04d", local->tm_mday,
                              local->tm_mon + 1, local->tm_year + 1900)
              : std::strftime(text, sizeof text, "%x", &*local);
    return cp1251(std::string_view(text, length));
}

}  // namespace zorvan
