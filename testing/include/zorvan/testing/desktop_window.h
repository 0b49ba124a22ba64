#pragma once
// A window as the desktop sees it on X: its class (WM_CLASS), by which a panel
// matches it to a launcher, and its icons (_NET_WM_ICON), read with xprop from
// outside the program.
#include <cstdint>
#include <string>
#include <vector>

namespace zorvan::testing {

struct DesktopIcon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;  // the top row first
    std::uint32_t pixel(int x, int y) const { return argb[y * width + x]; }
};

struct DesktopLook {
    std::string window_class;  // the class part of WM_CLASS; empty when it has none
    std::vector<DesktopIcon> icons;
};

// xprop's arguments for the two properties, in the form desktop_look() reads.
inline const std::string kXpropLook = "-notype -f _NET_WM_ICON 32x ' = $0+' WM_CLASS _NET_WM_ICON";

// The look in xprop's answer to kXpropLook.
DesktopLook desktop_look(const std::string& xprop_answer);
// The look of the window with the id, xprop run now.
DesktopLook desktop_look_of(const std::string& window_id);

}  // namespace zorvan::testing
