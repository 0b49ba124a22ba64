#include "window_hints.h"

#include <X11/Xatom.h>

#include "fl_headers.h"

namespace forms::fltk {

namespace {

// The Motif hints layout that window managers still read for decorations.
struct MotifHints {
    unsigned long flags, functions, decorations;
    long input_mode;
    unsigned long status;
};
constexpr unsigned long kMotifFunctionsGiven = 1, kMotifDecorationsGiven = 2;
constexpr unsigned long kMotifMove = 4, kMotifClose = 32;
constexpr unsigned long kMotifBorder = 2, kMotifTitle = 8, kMotifMenu = 16;
constexpr long kNetWmStateAdd = 1, kNetWmSourceApplication = 1;

Atom atom(const char* name) {
    return XInternAtom(fl_display, name, False);
}

void set_motif_hints(Window xid) {
    MotifHints hints{kMotifFunctionsGiven | kMotifDecorationsGiven, kMotifMove | kMotifClose,
                     kMotifBorder | kMotifTitle | kMotifMenu, 0, 0};
    Atom property = atom("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, xid, property, property, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
}

}  // namespace

void mark_as_dialog(Fl_Window& window) {
    Window xid = fl_xid(&window);
    if (xid == 0) return;
    Atom dialog = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(fl_display, xid, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&dialog), 1);
    set_motif_hints(xid);
    XFlush(fl_display);
}

void keep_out_of_taskbar(Fl_Window& window) {
    Window xid = fl_xid(&window);
    if (xid == 0) return;
    Atom state = atom("_NET_WM_STATE");
    Atom skip_taskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    // The property for a manager that has not taken the window yet, the message
    // for one that has (it owns the property of a mapped window).
    XChangeProperty(fl_display, xid, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<unsigned char*>(&skip_taskbar), 1);
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = xid;
    message.xclient.message_type = state;
    message.xclient.format = 32;
    message.xclient.data.l[0] = kNetWmStateAdd;
    message.xclient.data.l[1] = static_cast<long>(skip_taskbar);
    message.xclient.data.l[3] = kNetWmSourceApplication;
    XSendEvent(fl_display, DefaultRootWindow(fl_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(fl_display);
}

}  // namespace forms::fltk
