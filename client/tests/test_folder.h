#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards, and small helpers for its files.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan::client::testing {

class TestFolder {
  public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const;  // path + separator + name

    void write(std::string_view name, std::string_view bytes) const;
    // The file's bytes; "<missing>" when there is no such file.
    std::string read(std::string_view name) const;
    bool exists(std::string_view name) const;

  private:
    std::string path_;
};

// Writes bytes to a file; fails the test when that is not possible.
void write_file(const std::string& path, std::string_view bytes);
std::string read_file(const std::string& path);

// Lines joined, each followed by CR LF, as the scan list and findings hold them.
std::string crlf_lines(const std::vector<std::string>& lines);

}  // namespace zorvan::client::testing
