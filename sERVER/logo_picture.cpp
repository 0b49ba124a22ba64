#include "logo_picture.h"

#include <array>
#include <vector>

namespace zorvan::server {
namespace {

constexpr int kWidth = 130, kHeight = 38;
constexpr int kScale = 4;                // each glyph dot is 4 x 4 pixels
constexpr int kGlyphWidth = 5 * kScale;  // 20
constexpr int kGap = 2;                  // 6 glyphs and 5 gaps fill 130 pixels
constexpr int kTop = (kHeight - 7 * kScale) / 2;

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
    const int glyph = x / (kGlyphWidth + kGap);
    const int column = (x % (kGlyphWidth + kGap)) / kScale;
    const int row = (y - kTop) / kScale;
    if (glyph >= static_cast<int>(kMark.size()) || column >= 5) return false;
    if (y < kTop || row >= 7) return false;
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
