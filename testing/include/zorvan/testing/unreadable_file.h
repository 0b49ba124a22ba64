#pragma once
// A file the lookup finds but that cannot be read, even by a user who may read
// every file (root on Linux): for the programs' "cannot read" paths.
#include <filesystem>

namespace zorvan::testing {

class UnreadableFile {
  public:
    // Makes FILE unreadable for as long as this lives; what it held may be lost.
    explicit UnreadableFile(const std::filesystem::path& file);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // False when this system offered no way to do it (the test then fails).
    bool made() const { return made_; }

  private:
    void* lock_ = nullptr;  // Windows: the handle that shares no reading
    bool made_ = false;
};

}  // namespace zorvan::testing
