// The message box module's one entry: the backend's own message box.
#include "alert_module.h"

#include "display.h"
#include "linux_services.h"

extern "C" __attribute__((visibility("default"))) bool zorvan_show_alert(const char* text,
                                                                         std::size_t text_size,
                                                                         bool critical,
                                                                         const char* title,
                                                                         std::size_t title_size) {
    if (!forms::fltk::display_ready()) return false;
    forms::fltk::LinuxMessageBox box;
    box.show({text, text_size}, critical ? forms::Icon::Critical : forms::Icon::None,
             {title, title_size});
    return true;
}
