#pragma once
// A path as the console shows it: UTF-8, in full whatever its characters.
#include <filesystem>
#include <string>

namespace zorvan::collect {

inline std::string shown(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace zorvan::collect
