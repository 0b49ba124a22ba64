#pragma once
// A fresh editor window over its own temporary program folder, with recording
// stand-ins for the message box and the Open-file dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "form1.h"
#include "forms/testing/fakes.h"

namespace editor_test {

namespace fs = std::filesystem;
using zorvan::config::Форма1;

// A folder of its own under the system's temporary folder, removed at the end.
// Its name holds Cyrillic letters, so paths cross the code page edge.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    std::string cp1251() const;  // as the program folder is given to the window
    fs::path file(std::string_view name) const { return path_ / name; }

  private:
    fs::path path_;
};

std::string read_bytes(const fs::path& file);  // the whole file; empty when missing
void write_bytes(const fs::path& file, const std::string& bytes);
std::string with_separators(std::string path);  // '|' becomes the platform's separator

class EditorTest : public ::testing::Test {
  protected:
    Форма1& start();  // builds the window and raises its Load
    std::string games_list() const { return read_bytes(folder.file("config-s.zrx")); }
    std::string scan_list() const { return read_bytes(folder.file("config-c.zrx")); }
    // Types a record into the window, as the operator would.
    void type_record(const std::string& name, const std::string& first, const std::string& second);
    const std::vector<forms::testing::ShownMessage>& messages() const {
        return fakes.message_box.shown;
    }

    TempFolder folder;
    forms::testing::FakeServices fakes;
    std::unique_ptr<Форма1> window;  // declared last: closes its files before the folder goes
};

}  // namespace editor_test
