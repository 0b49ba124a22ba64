#include "temp_folder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>

#include "zorvan/program_folder.h"

namespace zorvan::testing {
namespace fs = std::filesystem;

namespace {

// The system's temporary folder holds only ASCII names here, so its narrow
// spelling is also its code page 1251 spelling.
fs::path unique_folder() {
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::temp_directory_path() /
           ("zorvan-common-" + std::to_string(stamp) + "-" + std::to_string(counter++));
}

}  // namespace

TempFolder::TempFolder() : folder_(unique_folder()) {
    fs::create_directories(folder_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(folder_, ignored);
}

std::string TempFolder::path() const {
    return folder_.string();
}

std::string TempFolder::path(std::string_view name) const {
    return data_file_path(path(), name);
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(folder_ / std::string(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::read(std::string_view name) const {
    std::ifstream in(folder_ / std::string(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFolder::make_folder(std::string_view name) const {
    fs::create_directories(folder_ / std::string(name));
}

}  // namespace zorvan::testing
