#include "x_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace zorvan::bench {

void press_key(Display* display, unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(display, keysym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

}  // namespace zorvan::bench
