#include "forms/services.h"

#include "linux_services.h"

namespace forms {

Services& system_services() {
    static fltk::LinuxMessageBox message_box;
    static fltk::LinuxBeep beep;
    static fltk::LinuxWebOpener web_opener;
    static fltk::LinuxFileDialog file_dialog;
    static Services services{message_box, beep, web_opener, file_dialog};
    return services;
}

}  // namespace forms
