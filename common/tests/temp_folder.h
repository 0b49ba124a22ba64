#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvan::testing {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, and a name inside it, as the library's (code page 1251) paths.
    std::string path() const;
    std::string path(std::string_view name) const;

    // Creates or replaces a file holding exactly these bytes.
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    void make_folder(std::string_view name) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace zorvan::testing
