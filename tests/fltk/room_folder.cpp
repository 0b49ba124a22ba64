#include "room_folder.h"

#include <fstream>
#include <iterator>
#include <random>

#include "zorvan/cp1251.h"

namespace program_windows {

namespace fs = std::filesystem;

RoomFolder::RoomFolder()
    : path_(fs::temp_directory_path() /
            ("zorvan-window-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(path_);
}

RoomFolder::~RoomFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void RoomFolder::write_lines(const std::string& name, const Lines& lines) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << zorvan::cp1251(line) << "\r\n";
}

std::string RoomFolder::read_bytes(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace program_windows
