#pragma once
// The images of a Windows icon file (.ico), the programs' icons as
// script/icons draws them: uncompressed entries of 32 bits a pixel.
#include <span>
#include <vector>

namespace forms::fltk {

struct IconImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // the top row first, 4 bytes a pixel
};

// Every uncompressed 32-bit entry of the file, in its order. An entry of
// another form (a PNG, fewer colours) or one that runs past the end is left
// out; bytes that are no icon file give none.
std::vector<IconImage> read_icon_file(std::span<const unsigned char> bytes);

}  // namespace forms::fltk
