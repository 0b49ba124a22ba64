#include "fonts.h"

#include <cmath>
#include <cwchar>

#include "dpi.h"
#include "window_text.h"

namespace forms::win32 {

namespace {

// The forms are laid out for 8.25-point text; the system's own face is kept,
// at that size, whatever size the system gives its message font (Windows 7
// to 11 give 9 points, which would wrap and cut the captions).
constexpr double kLayoutPoints = 8.25;

LONG height_in_pixels(double points, int dpi) {
    return -static_cast<LONG>(std::lround(points * dpi / 72.0));
}

LOGFONTW layout_font(int dpi) {
    LOGFONTW font = message_font(dpi);
    font.lfHeight = height_in_pixels(kLayoutPoints, dpi);
    font.lfWidth = 0;
    return font;
}

bool same_font(const LOGFONTW& a, const LOGFONTW& b) {
    return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfUnderline == b.lfUnderline &&
           a.lfCharSet == b.lfCharSet && std::wcscmp(a.lfFaceName, b.lfFaceName) == 0;
}

}  // namespace

Fonts::Fonts(int dpi) : dpi_(dpi), dialog_(layout_font(dpi)) {}

Fonts::~Fonts() {
    for (auto& [font, handle] : made_) DeleteObject(handle);
}

LOGFONTW Fonts::wanted(const Appearance& appearance) const {
    LOGFONTW font = dialog_;
    if (appearance.points > 0) {
        font.lfHeight = height_in_pixels(appearance.points, dpi_);
    }
    if (!appearance.font_family.empty()) {
        std::wstring face = wide_text(appearance.font_family);
        lstrcpynW(font.lfFaceName, face.c_str(), LF_FACESIZE);
    }
    if (appearance.charset != 0) font.lfCharSet = static_cast<BYTE>(appearance.charset);
    if (appearance.bold) font.lfWeight = FW_BOLD;
    if (appearance.underlined) font.lfUnderline = TRUE;
    return font;
}

HFONT Fonts::font_for(const Appearance& appearance) {
    LOGFONTW font = wanted(appearance);
    for (auto& [made, handle] : made_) {
        if (same_font(made, font)) return handle;
    }
    HFONT handle = CreateFontIndirectW(&font);
    if (!handle)
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    else
        made_.emplace_back(font, handle);
    return handle;
}

}  // namespace forms::win32
