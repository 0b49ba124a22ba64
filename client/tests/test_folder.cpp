#include "test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace zorvan::client::testing {

namespace fs = std::filesystem;

TestFolder::TestFolder() {
    std::random_device random;
    for (;;) {
        const fs::path candidate =
            fs::temp_directory_path() / ("zorvan-client-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

std::string TestFolder::file(std::string_view name) const {
    return (fs::path(path_) / std::string(name)).string();
}

void TestFolder::write(std::string_view name, std::string_view bytes) const {
    write_file(file(name), bytes);
}

std::string TestFolder::read(std::string_view name) const {
    return read_file(file(name));
}

bool TestFolder::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(file(name), ignored);
}

void write_file(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    ASSERT_TRUE(out) << "cannot write " << path;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string crlf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace zorvan::client::testing
