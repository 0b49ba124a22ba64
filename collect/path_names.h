#pragma once
// Whether two path names spell the same name, as the system compares them.
#include <filesystem>

namespace zorvan::collect {

// Linux: the same bytes. Windows: the same letters, whatever their case.
bool same_path_name(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zorvan::collect
