#pragma once
// A temporary program folder for one test, removed at its end, with the
// record files written as the programs hold them: code page 1251, CR LF.
#include <filesystem>
#include <string>
#include <vector>

namespace program_windows {

using Lines = std::vector<std::string>;

class RoomFolder {
  public:
    RoomFolder();
    ~RoomFolder();
    RoomFolder(const RoomFolder&) = delete;
    RoomFolder& operator=(const RoomFolder&) = delete;

    std::string path() const { return path_.string(); }
    // Each line (UTF-8 here) in code page 1251, followed by CR LF.
    void write_lines(const std::string& name, const Lines& lines) const;
    std::string read_bytes(const std::string& name) const;  // empty when missing

  private:
    std::filesystem::path path_;
};

}  // namespace program_windows
