#include <fcntl.h>
#include <unistd.h>

#include "display.h"
#include "linux_services.h"

namespace forms::fltk {

void LinuxBeep::sound() {
    if (display_ready()) {
        ring_display_bell();
        return;
    }
    int terminal = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return;
    const char bell = '\a';
    (void)!::write(terminal, &bell, 1);
    ::close(terminal);
}

}  // namespace forms::fltk
