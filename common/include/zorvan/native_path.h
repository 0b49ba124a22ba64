#pragma once
// Between code page 1251 path texts (the record files' paths, what messages
// show) and the system's own form of a path.
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvan {

std::filesystem::path native_path(std::string_view cp1251_path);

// The path as a message shows it: every character code page 1251 cannot hold
// becomes '?'. Never used to reach the file again.
std::string shown_path(const std::filesystem::path& path);

}  // namespace zorvan
