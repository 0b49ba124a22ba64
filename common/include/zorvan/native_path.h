#pragma once
// A code page 1251 path as the standard library's file system path, for the
// few places that use std::filesystem (file sizes, cutting a file back).
#include <filesystem>
#include <string_view>

namespace zorvan {

std::filesystem::path native_path(std::string_view cp1251_path);

}  // namespace zorvan
