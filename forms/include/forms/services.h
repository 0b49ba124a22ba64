#pragma once
// Platform services beside the control model, one narrow operation each.
// Every program gets them through Services, so tests can put recording fakes in.
#include <string>
#include <string_view>
#include <utility>

#include "zorvan/path.h"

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

// What an Open-file dialog reports: the chosen full path in code page 1251,
// empty when cancelled. A chosen file whose path code page 1251 cannot hold
// comes back with an empty path and `unstorable` set, so the program can say so.
struct FileChoice {
    FileChoice(std::string chosen_path = {}) : path(std::move(chosen_path)) {}
    FileChoice(const char* chosen_path) : path(chosen_path) {}
    static FileChoice unstorable_path() {
        FileChoice choice;
        choice.unstorable = true;
        return choice;
    }

    std::string path;
    bool unstorable = false;
};

class FileDialog {
  public:
    virtual ~FileDialog() = default;
    // It opens in `initial_folder`, given in the system's own form (it may be
    // the program's folder, whose name code page 1251 need not hold).
    virtual FileChoice choose(const FileFilter& filter, const zorvan::Path& initial_folder) = 0;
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
