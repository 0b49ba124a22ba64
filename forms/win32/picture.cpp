#include "picture.h"

namespace forms::win32 {

PictureBits::PictureBits(const Picture& picture) {
    // A picture without pixels or with no area is drawn as an empty place.
    const bool drawn = picture.rgb && picture.width > 0 && picture.height > 0;
    const int width = drawn ? picture.width : 0;
    const int height = drawn ? picture.height : 0;
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    bgr_rows_.assign(stride * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const unsigned char* from = picture.rgb + static_cast<std::size_t>(y) * width * 3;
        unsigned char* to = &bgr_rows_[static_cast<std::size_t>(y) * stride];
        for (int x = 0; x < width; ++x, from += 3, to += 3) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    info_.bmiHeader.biSize = sizeof info_.bmiHeader;
    info_.bmiHeader.biWidth = width;
    info_.bmiHeader.biHeight = -height;  // negative: rows top to bottom, as the model holds them
    info_.bmiHeader.biPlanes = 1;
    info_.bmiHeader.biBitCount = 24;
    info_.bmiHeader.biCompression = BI_RGB;
}

void PictureBits::draw(HDC device, const RECT& area, int dpi) const {
    FillRect(device, &area, GetSysColorBrush(COLOR_BTNFACE));
    const int width = info_.bmiHeader.biWidth;
    const int height = -info_.bmiHeader.biHeight;
    if (width <= 0 || height <= 0) return;
    int saved = SaveDC(device);
    IntersectClipRect(device, area.left, area.top, area.right, area.bottom);
    SetStretchBltMode(device, COLORONCOLOR);
    StretchDIBits(device, area.left, area.top, MulDiv(width, dpi, 96), MulDiv(height, dpi, 96), 0,
                  0, width, height, bgr_rows_.data(), &info_, DIB_RGB_COLORS, SRCCOPY);
    RestoreDC(device, saved);
}

}  // namespace forms::win32
