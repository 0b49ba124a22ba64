#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it afterwards, and small helpers for the files in it.
//
// Names and paths given as std::string are the library's own text, code page
// 1251; zorvan::Path is the system's spelling of the same place, as the
// programs take it, and std::filesystem::path the same for the tests' own
// file operations.
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "zorvan/path.h"

namespace zorvan::testing {

// A Cyrillic folder name makes every path the test hands to the programs
// cross the code page edge.
enum class FolderName { Latin, Cyrillic };

class TempFolder {
  public:
    explicit TempFolder(FolderName name = FolderName::Latin);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, and folder + separator + name, as the programs are given them.
    const std::string& path() const { return text_; }
    std::string path(std::string_view name) const;
    const std::filesystem::path& fs_path() const { return folder_; }
    std::filesystem::path fs_path(std::string_view name) const;
    zorvan::Path native() const;
    zorvan::Path native(std::string_view name) const;

    // Creates or replaces a file holding exactly these bytes; a failure fails the test.
    void write(std::string_view name, std::string_view bytes) const;
    // Each line followed by CR LF, as the record files hold them.
    void write_lines(std::string_view name, const std::vector<std::string>& lines) const;
    std::string read(std::string_view name) const;  // the file's bytes; empty when missing
    bool exists(std::string_view name) const;
    std::set<std::string> names() const;  // of everything in the folder
    void make_folder(std::string_view name) const;

  private:
    std::filesystem::path folder_;
    std::string text_;
};

// The place a std::filesystem::path names, as the programs take it.
inline zorvan::Path native_of(const std::filesystem::path& path) {
    return zorvan::Path(path.native());
}

void write_bytes(const std::filesystem::path& file, std::string_view bytes);
std::string read_bytes(const std::filesystem::path& file);  // empty when missing

// Lines joined, each followed by CR LF.
std::string crlf_lines(const std::vector<std::string>& lines);

}  // namespace zorvan::testing

namespace zorvan {

// How a test's messages show a path (found by argument lookup): in UTF-8.
std::ostream& operator<<(std::ostream& out, const Path& path);

}  // namespace zorvan
