#pragma once
// A fresh editor window over its own temporary program folder, with recording
// stand-ins for the message box and the Open-file dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Config/form1.h"
#include "forms/testing/fakes.h"
#include "zorvan/testing/temp_folder.h"

namespace zorvan::config {

namespace fs = std::filesystem;
using zorvan::config::Форма1;
using zorvan::testing::FolderName;
using zorvan::testing::read_bytes;
using zorvan::testing::TempFolder;
using zorvan::testing::write_bytes;

std::string with_separators(std::string path);  // '|' becomes the platform's separator

class EditorTest : public ::testing::Test {
  protected:
    Форма1& start();  // builds the window and raises its Load
    std::string games_list() const { return folder.read("config-s.zrx"); }
    std::string scan_list() const { return folder.read("config-c.zrx"); }
    // Types a record into the window, as the operator would.
    void type_record(const std::string& name, const std::string& first, const std::string& second);
    const std::vector<forms::testing::ShownMessage>& messages() const {
        return fakes.message_box.shown;
    }

    TempFolder folder{FolderName::Cyrillic};  // paths cross the code page edge
    forms::testing::FakeServices fakes;
    std::unique_ptr<Форма1> window;  // declared last: closes its files before the folder goes
};

}  // namespace zorvan::config
