#include "logo_picture.h"

#include <array>
#include <vector>

namespace zorvan::server {
namespace {

constexpr int kWidth = 130, kHeight = 38;
// The window shows only the left 126 pixels of the image (its right edge
// lies past the client area, as laid out), so the mark keeps to those, with
// a margin on both sides.
constexpr int kShownWidth = 126;
constexpr int kDotWidth = 3, kDotHeight = 4;  // each glyph dot, in pixels
constexpr int kGlyphWidth = 5 * kDotWidth;    // 15
constexpr int kGap = 5;                       // 6 glyphs and 5 gaps: 115 pixels
constexpr int kLeft = (kShownWidth - (6 * kGlyphWidth + 5 * kGap)) / 2;
constexpr int kTop = (kHeight - 7 * kDotHeight) / 2;

using Glyph = std::array<const char*, 7>;

// A 5 x 7 dot font holding just the letters of the mark.
constexpr std::array<Glyph, 6> kMark = {{
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"},  // N
}};

struct Rgb {
    unsigned char r, g, b;
};

// A dark blue that lightens towards the bottom.
Rgb background(int y) {
    return {16, static_cast<unsigned char>(32 + y), static_cast<unsigned char>(96 + 2 * y)};
}

constexpr Rgb kInk = {255, 204, 0};

bool is_ink(int x, int y) {
    if (x < kLeft || y < kTop) return false;
    const int glyph = (x - kLeft) / (kGlyphWidth + kGap);
    const int column = ((x - kLeft) % (kGlyphWidth + kGap)) / kDotWidth;
    const int row = (y - kTop) / kDotHeight;
    if (glyph >= static_cast<int>(kMark.size()) || column >= 5 || row >= 7) return false;
    return kMark[glyph][row][column] == '#';
}

std::vector<unsigned char> draw_mark() {
    std::vector<unsigned char> rgb;
    rgb.reserve(kWidth * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb pixel = is_ink(x, y) ? kInk : background(y);
            rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    return rgb;
}

}  // namespace

const forms::Picture& logo_picture() {
    static const std::vector<unsigned char> pixels = draw_mark();
    static const forms::Picture picture{kWidth, kHeight, pixels.data()};
    return picture;
}

}  // namespace zorvan::server
