#pragma once
// A room in a temporary folder (the games list and findings files) and a
// viewer window over it, with recording fakes for the platform services.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/testing/fakes.h"
#include "sERVER/Form1.h"
#include "zorvan/testing/temp_folder.h"
#include "zorvan/testing/unreadable_file.h"

namespace zorvan::server {

using Lines = std::vector<std::string>;

class ViewerTest : public ::testing::Test {
  protected:
    ~ViewerTest() override;

    const std::string& folder() const { return room_.path(); }
    std::string path_of(const std::string& name) const { return room_.path(name); }
    std::filesystem::path fs_path_of(const std::string& name) const { return room_.fs_path(name); }
    Path native_path_of(const std::string& name) const { return room_.native(name); }

    // Each line followed by CR LF.
    void write_lines(const std::string& name, const Lines& lines) {
        room_.write_lines(name, lines);
    }
    void write_bytes(const std::string& name, const std::string& bytes) {
        room_.write(name, bytes);
    }
    void write_games_list(const Lines& names) { write_lines("config-s.zrx", names); }
    void write_findings(int computer, const Lines& names);
    void remove(const std::string& name);
    // A file that the lookup finds but that cannot be read, for the rest of
    // the test; false where the system offers no such file.
    bool make_unreadable(const std::string& name);

    // Makes the window for the command-line text and runs its start-up.
    Form1& start(const std::string& argument_text, const std::string& logo_address = "");

    const std::vector<forms::testing::ShownMessage>& messages() const {
        return fakes.message_box.shown;
    }

    forms::testing::FakeServices fakes;
    std::unique_ptr<Form1> window;

  private:
    zorvan::testing::TempFolder room_;
    std::optional<zorvan::testing::UnreadableFile> unreadable_;  // goes before room_
};

// A critical message box with the program's title.
::testing::AssertionResult is_critical(const forms::testing::ShownMessage& message,
                                       const std::string& text);

}  // namespace zorvan::server
