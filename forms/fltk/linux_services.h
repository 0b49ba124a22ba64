#pragma once
// The Linux platform services: X11/FLTK when a display opens, the terminal otherwise.
#include "forms/services.h"

namespace forms::fltk {

// A modal alert window; without a display the text goes to standard error.
class LinuxMessageBox final : public MessageBox {
  public:
    void show(std::string_view text, Icon icon, std::string_view title) override;
};

// The display's bell; without a display BEL to the controlling terminal, if any.
class LinuxBeep final : public Beep {
  public:
    void sound() override;
};

// Starts xdg-open with the address as its one argument (no shell) and returns
// its exit status; 0 when it is still running after a few seconds (it started
// the handler and stays with it); -1 when it cannot be started or was killed.
class LinuxWebOpener final : public WebOpener {
  public:
    int open(std::string_view address) override;
};

// FLTK's native Open-file dialog.
class LinuxFileDialog final : public FileDialog {
  public:
    FileChoice choose(const FileFilter& filter, const zorvan::Path& initial_folder) override;
};

}  // namespace forms::fltk
