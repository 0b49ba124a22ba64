#pragma once
// Platform services beside the control model, one narrow operation each.
// Every program gets them through Services, so tests can put recording fakes in.
#include <string>
#include <string_view>

namespace forms {

enum class Icon { None, Critical };

class MessageBox {
  public:
    virtual ~MessageBox() = default;
    // Modal box with one OK button; returns when it was closed.
    virtual void show(std::string_view text, Icon icon, std::string_view title) = 0;
};

class Beep {
  public:
    virtual ~Beep() = default;
    virtual void sound() = 0;
};

class WebOpener {
  public:
    virtual ~WebOpener() = default;
    // Asks the desktop shell to open the address; returns its numeric result.
    virtual int open(std::string_view address) = 0;
};

struct FileFilter {
    std::string description;  // "Файлы программ"
    std::string patterns;     // "*.exe;*.bat;*.cmd"
};

class FileDialog {
  public:
    virtual ~FileDialog() = default;
    // An Open-file dialog; the chosen full path, or empty when cancelled.
    virtual std::string choose(const FileFilter& filter, std::string_view initial_folder) = 0;
};

struct Services {
    MessageBox& message_box;
    Beep& beep;
    WebOpener& web_opener;
    FileDialog& file_dialog;
};

// The platform's own services (Win32 or FLTK/POSIX).
Services& system_services();

}  // namespace forms
