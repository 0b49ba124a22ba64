#include "icon_file.h"

#include <cstdint>
#include <optional>

namespace forms::fltk {

namespace {

constexpr std::size_t kDirectorySize = 6, kEntrySize = 16, kBitmapHeaderSize = 40;
constexpr int kLargestSide = 256;

std::uint32_t little_endian(std::span<const unsigned char> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

// One entry's bitmap: a 40-byte header (its height counts the colour rows and
// the mask's, so twice the image's), then the colour rows bottom up, BGRA.
std::optional<IconImage> read_bitmap(std::span<const unsigned char> bytes, std::size_t at) {
    if (at > bytes.size() || bytes.size() - at < kBitmapHeaderSize) return std::nullopt;
    const auto width = static_cast<std::int32_t>(little_endian(bytes, at + 4, 4));
    const auto height = static_cast<std::int32_t>(little_endian(bytes, at + 8, 4)) / 2;
    const bool plain = little_endian(bytes, at, 4) == kBitmapHeaderSize &&
                       little_endian(bytes, at + 14, 2) == 32 &&
                       little_endian(bytes, at + 16, 4) == 0;
    if (!plain || width < 1 || width > kLargestSide || height < 1 || height > kLargestSide)
        return std::nullopt;
    const std::size_t row = 4 * static_cast<std::size_t>(width);
    const std::size_t pixels = at + kBitmapHeaderSize;
    if (bytes.size() - pixels < row * height) return std::nullopt;
    IconImage image{width, height, {}};
    image.rgba.reserve(row * height);
    for (int y = height - 1; y >= 0; --y) {
        for (std::size_t x = 0; x < row; x += 4) {
            const unsigned char* bgra = &bytes[pixels + y * row + x];
            image.rgba.insert(image.rgba.end(), {bgra[2], bgra[1], bgra[0], bgra[3]});
        }
    }
    return image;
}

}  // namespace

std::vector<IconImage> read_icon_file(std::span<const unsigned char> bytes) {
    std::vector<IconImage> images;
    if (bytes.size() < kDirectorySize || little_endian(bytes, 0, 2) != 0 ||
        little_endian(bytes, 2, 2) != 1) {
        return images;
    }
    const std::size_t count = little_endian(bytes, 4, 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectorySize + i * kEntrySize;
        if (entry > bytes.size() || bytes.size() - entry < kEntrySize) break;
        if (auto image = read_bitmap(bytes, little_endian(bytes, entry + 12, 4)))
            images.push_back(std::move(*image));
    }
    return images;
}

}  // namespace forms::fltk
