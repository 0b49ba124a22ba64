#include "drop_down.h"

#include <algorithm>
#include <string>

#include "dpi.h"

namespace forms::win32 {

namespace {

// The widest entry's text in the box's font, in pixels, and the font's
// average character width.
struct EntryWidths {
    int widest = 0;
    int average_character = 0;
};

EntryWidths entry_widths(HWND combo) {
    EntryWidths widths;
    HDC context = GetDC(combo);
    if (!context) return widths;
    auto font = reinterpret_cast<HFONT>(SendMessageW(combo, WM_GETFONT, 0, 0));
    HGDIOBJ before = font ? SelectObject(context, font) : nullptr;
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(context, &metrics)) widths.average_character = metrics.tmAveCharWidth;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    std::wstring entry;
    for (LRESULT index = 0; index < count; ++index) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
        if (length <= 0) continue;
        entry.assign(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        SIZE extent{};
        if (GetTextExtentPoint32W(context, entry.c_str(), static_cast<int>(length), &extent)) {
            widths.widest = std::max(widths.widest, static_cast<int>(extent.cx));
        }
    }
    if (before) SelectObject(context, before);
    ReleaseDC(combo, context);
    return widths;
}

}  // namespace

void fit_drop_down(HWND combo, int dpi) {
    const EntryWidths widths = entry_widths(combo);
    const LRESULT shown = SendMessageW(combo, CB_GETMINVISIBLE, 0, 0);
    const bool scrolls = SendMessageW(combo, CB_GETCOUNT, 0, 0) > shown;
    // An entry is drawn a little in from the list's edges: an average
    // character's width of margin in all, and the list's border.
    const int wanted = widths.widest + widths.average_character + 2 * frame_width(dpi) +
                       (scrolls ? scroll_bar_width(dpi) : 0);
    RECT box{};
    GetWindowRect(combo, &box);
    const int width = std::max(wanted, static_cast<int>(box.right - box.left));
    SendMessageW(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

}  // namespace forms::win32
