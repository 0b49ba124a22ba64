#include "zorvan/testing/desktop_window.h"

#include <cstdio>
#include <sstream>

namespace zorvan::testing {

namespace {

// The text after "NAME = " on the property's line; empty when it is not there.
std::string value_of(const std::string& answer, const std::string& name) {
    std::istringstream lines(answer);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + " = ")) return line.substr(name.size() + 3);
    }
    return {};
}

// "a", "b": the second quoted text.
std::string class_part(const std::string& value) {
    const std::size_t open = value.find("\", \"");
    if (open == std::string::npos || !value.ends_with('"')) return {};
    return value.substr(open + 4, value.size() - open - 5);
}

// Width, height and the pixels, one image after another.
std::vector<DesktopIcon> icons_in(const std::string& value) {
    std::vector<std::uint32_t> numbers;
    std::istringstream items(value);
    for (std::string item; std::getline(items, item, ',');) {
        numbers.push_back(static_cast<std::uint32_t>(std::stoul(item, nullptr, 16)));
    }
    std::vector<DesktopIcon> icons;
    for (std::size_t at = 0; at + 2 <= numbers.size();) {
        DesktopIcon icon{static_cast<int>(numbers[at]), static_cast<int>(numbers[at + 1]), {}};
        const std::size_t pixels = static_cast<std::size_t>(icon.width) * icon.height;
        if (numbers.size() - at - 2 < pixels) break;
        icon.argb.assign(numbers.begin() + at + 2, numbers.begin() + at + 2 + pixels);
        icons.push_back(std::move(icon));
        at += 2 + pixels;
    }
    return icons;
}

}  // namespace

DesktopLook desktop_look(const std::string& xprop_answer) {
    return {class_part(value_of(xprop_answer, "WM_CLASS")),
            icons_in(value_of(xprop_answer, "_NET_WM_ICON"))};
}

DesktopLook desktop_look_of(const std::string& window_id) {
    std::string answer;
    const std::string command = "xprop -id " + window_id + " " + kXpropLook + " 2>/dev/null";
    if (FILE* xprop = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, xprop)) > 0) answer.append(buffer, got);
        pclose(xprop);
    }
    return desktop_look(answer);
}

}  // namespace zorvan::testing
