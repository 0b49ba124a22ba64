// The message box and beep of a program without a window, on Linux. No
// toolkit is linked: FLTK and X11 bring some twenty-five libraries whose
// loading costs more than a whole scan, for a box shown only when something is
// missing. The box comes from the module beside the program, loaded only then.
#include <dlfcn.h>

#include "alert_calls.h"
#include "alert_module.h"
#include "terminal_alerts.h"
#include "zorvan/program_folder.h"

namespace forms {

namespace {

// False when the module is missing or no display opens. The module stays
// loaded: FLTK keeps its display connection to the end of the process.
bool show_through_module(std::string_view text, Icon icon, std::string_view title) {
    const zorvan::Path module_path =
        zorvan::data_file_path(zorvan::program_folder(), posix::kAlertModuleName);
    void* module = dlopen(module_path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return false;
    const auto show =
        reinterpret_cast<decltype(&zorvan_show_alert)>(dlsym(module, posix::kAlertEntryName));
    return show != nullptr &&
           show(text.data(), text.size(), icon == Icon::Critical, title.data(), title.size());
}

// The display's bell through libX11 alone, opened at run time (a handful of
// small libraries, against the toolkit's two dozen).
bool ring_display_bell() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr) return false;
    using OpenDisplay = void* (*)(const char*);
    using Bell = int (*)(void*, int);
    using CloseDisplay = int (*)(void*);
    const auto open_display = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto bell = reinterpret_cast<Bell>(dlsym(x11, "XBell"));
    const auto close_display = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    if (open_display == nullptr || bell == nullptr || close_display == nullptr) return false;
    void* display = open_display(nullptr);
    if (display == nullptr) return false;
    bell(display, 100);
    close_display(display);  // sends the bell before it closes
    return true;
}

}  // namespace

void show_system_message_box(std::string_view text, Icon icon, std::string_view title) {
    if (posix::display_named() && show_through_module(text, icon, title)) return;
    posix::print_alert(text, title);
}

void sound_system_beep() {
    if (posix::display_named() && ring_display_bell()) return;
    posix::ring_terminal_bell();
}

}  // namespace forms
