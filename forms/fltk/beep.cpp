#include "display.h"
#include "linux_services.h"
#include "terminal_alerts.h"

namespace forms::fltk {

void LinuxBeep::sound() {
    if (display_ready()) {
        ring_display_bell();
        return;
    }
    posix::ring_terminal_bell();
}

}  // namespace forms::fltk
