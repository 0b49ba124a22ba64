#include "terminal_alerts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "zorvan/cp1251.h"

namespace forms::posix {

void print_alert(std::string_view text, std::string_view title) {
    std::string shown = zorvan::cp1251_to_utf8(title) + ": ";
    const std::string utf8 = zorvan::cp1251_to_utf8(text);
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        shown += utf8[i];
    }
    std::fprintf(stderr, "%s\n", shown.c_str());
}

void ring_terminal_bell() {
    const int terminal = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) return;
    const char bell = '\a';
    (void)!::write(terminal, &bell, 1);
    ::close(terminal);
}

bool display_named() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr && *name != '\0';
}

}  // namespace forms::posix
