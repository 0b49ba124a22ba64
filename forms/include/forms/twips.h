#pragma once
// The one conversion from twips to pixels: 15 twips a pixel at 96 dpi.
namespace forms {

inline int twips_to_pixels(int twips, int dpi = 96) {
    long long scaled = static_cast<long long>(twips) * dpi;
    long long per = 15LL * 96;
    return static_cast<int>((scaled + (scaled >= 0 ? per / 2 : -per / 2)) / per);
}

}  // namespace forms
