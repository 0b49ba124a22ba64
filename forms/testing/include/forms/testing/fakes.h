#pragma once
// Recording stand-ins for the platform services, for tests with no display.
#include <deque>
#include <string>
#include <vector>

#include "forms/services.h"

namespace forms::testing {

struct ShownMessage {
    std::string text;
    Icon icon;
    std::string title;
};

class RecordingMessageBox : public MessageBox {
  public:
    void show(std::string_view text, Icon icon, std::string_view title) override {
        shown.push_back({std::string(text), icon, std::string(title)});
    }
    std::vector<ShownMessage> shown;
};

class RecordingBeep : public Beep {
  public:
    void sound() override { ++count; }
    int count = 0;
};

class RecordingWebOpener : public WebOpener {
  public:
    int open(std::string_view address) override {
        opened.emplace_back(address);
        return result;
    }
    std::vector<std::string> opened;
    int result = 42;
};

// Answers each choose() with the next scripted choice (a cancel when none is
// left) and records what it was asked.
class ScriptedFileDialog : public FileDialog {
  public:
    struct Request {
        FileFilter filter;
        zorvan::Path initial_folder;
    };
    FileChoice choose(const FileFilter& filter, const zorvan::Path& initial_folder) override {
        requests.push_back({filter, initial_folder});
        if (answers.empty()) return {};
        FileChoice answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<FileChoice> answers;
    std::vector<Request> requests;
};

// All four fakes, and the Services that hand them out.
struct FakeServices {
    RecordingMessageBox message_box;
    RecordingBeep beep;
    RecordingWebOpener web_opener;
    ScriptedFileDialog file_dialog;
    Services services{message_box, beep, web_opener, file_dialog};
};

}  // namespace forms::testing
