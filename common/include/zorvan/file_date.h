#pragma once
// A file's last-modification date as the regional short date.
#include <filesystem>
#include <optional>
#include <string>

namespace zorvan {

// Windows: the user's short date format; Linux: the LC_TIME locale's date
// (dd.mm.yyyy in the C locale). Empty when the file cannot be examined.
std::optional<std::string> modification_date_text(const std::filesystem::path& path);

}  // namespace zorvan
