#pragma once
// A model picture as a device-independent bitmap, drawn by an owner-drawn static.
#include <vector>

#include "forms/control.h"
#include "windows_api.h"

namespace forms::win32 {

class PictureBits {
  public:
    explicit PictureBits(const Picture& picture);

    // Draws at its own size (scaled from 96 dpi), from the area's top-left
    // corner; what lies outside the area is cut off.
    void draw(HDC device, const RECT& area, int dpi) const;

  private:
    BITMAPINFO info_{};
    std::vector<unsigned char> bgr_rows_;  // DIBs want BGR rows padded to 4 bytes
};

}  // namespace forms::win32
