#include "viewer_room.h"

#include <filesystem>

#include "zorvan/record_files.h"

namespace zorvan::server {

namespace fs = std::filesystem;

// The window goes before the folder it reads (room_ is destroyed first otherwise).
ViewerTest::~ViewerTest() {
    window.reset();
}

void ViewerTest::write_findings(int computer, const Lines& names) {
    write_lines(computer_findings_name(computer), names);
}

void ViewerTest::remove(const std::string& name) {
    fs::remove(room_.fs_path(name));
}

bool ViewerTest::make_unreadable(const std::string& name) {
    unreadable_.emplace(room_.fs_path(name));
    return unreadable_->made();
}

Form1& ViewerTest::start(const std::string& argument_text, const std::string& logo_address) {
    window = std::make_unique<Form1>(fakes.services, room_.native(), argument_text, logo_address);
    window->form().load();
    return *window;
}

::testing::AssertionResult is_critical(const forms::testing::ShownMessage& message,
                                       const std::string& text) {
    if (message.text != text) return ::testing::AssertionFailure() << "text: " << message.text;
    if (message.icon != forms::Icon::Critical) return ::testing::AssertionFailure() << "no icon";
    if (message.title != "Zorvan-Server") {
        return ::testing::AssertionFailure() << "title: " << message.title;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zorvan::server
