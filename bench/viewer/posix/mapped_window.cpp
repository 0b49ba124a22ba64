#include "mapped_window.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <set>

extern char** environ;

namespace zorvan::bench {

namespace {

using Clock = std::chrono::steady_clock;

pid_t start(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

// A window may be gone before it is looked at; that is no failure here.
int ignore_error(Display*, XErrorEvent*) {
    return 0;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Any top-level window created after the start is the program's (FLTK makes
// an unmapped one for its own messages first; a window manager's frame comes
// with the real one). One may be mapped before its own map events are asked
// for, so each is looked at once then.
bool wait_for_map(Display* display, Clock::time_point deadline) {
    std::set<Window> created;
    while (Clock::now() < deadline) {
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 10);
            continue;
        }
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            const Window window = event.xcreatewindow.window;
            created.insert(window);
            XSelectInput(display, window, StructureNotifyMask);
            if (viewable(display, window)) return true;
        }
        if (event.type == MapNotify && created.count(event.xmap.window) != 0) return true;
    }
    return false;
}

}  // namespace

double time_to_mapped_window(const std::vector<std::string>& argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return -1;
    const auto previous_handler = XSetErrorHandler(ignore_error);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto started = Clock::now();
    const pid_t pid = start(argv);
    const bool mapped = pid > 0 && wait_for_map(display, started + std::chrono::seconds(10));
    const auto stopped = Clock::now();
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    XSetErrorHandler(previous_handler);
    if (!mapped) return -1;
    return std::chrono::duration<double, std::milli>(stopped - started).count();
}

}  // namespace zorvan::bench
