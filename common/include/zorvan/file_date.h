#pragma once
// A file's last-modification time: as seconds, and as the regional short date.
#include <cstdint>
#include <optional>
#include <string>

#include "zorvan/path.h"

namespace zorvan {

// Windows: the user's short date format; Linux: the LC_TIME locale's date
// (dd.mm.yyyy in the C locale). Empty when the file cannot be examined.
std::optional<std::string> modification_date_text(const Path& path);

// Seconds since 1970-01-01 UTC; empty when the file cannot be examined.
std::optional<std::int64_t> modification_seconds(const Path& path);

}  // namespace zorvan
