// The programs' icon files read into images for the window manager, and
// bytes that are no such icon read as none, never past their end.
#include "icon_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zorvan/testing/temp_folder.h"

namespace forms::fltk {
namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& bytes, std::size_t at, unsigned value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// An icon file of one 2 x 1 entry of 32 bits a pixel, opaque red, then
// half-clear blue; its colour rows end at this length, its mask after them.
constexpr std::size_t kColourRowsEnd = 70;
Bytes two_pixel_icon() {
    Bytes bytes(6 + 16 + 40 + 8 + 4);
    put(bytes, 2, 1, 2);  // an icon
    put(bytes, 4, 1, 2);  // one entry
    put(bytes, 6, 2, 1);
    put(bytes, 7, 1, 1);
    put(bytes, 14, 40 + 8 + 4, 4);
    put(bytes, 18, 22, 4);  // where its bitmap starts
    put(bytes, 22, 40, 4);
    put(bytes, 22 + 4, 2, 4);
    put(bytes, 22 + 8, 2, 4);  // colour rows and mask rows
    put(bytes, 22 + 12, 1, 2);
    put(bytes, 22 + 14, 32, 2);
    put(bytes, 62, 0xffff0000, 4);  // BGRA in the file
    put(bytes, 66, 0x800000ff, 4);
    return bytes;
}

TEST(IconFile, ReadsTheProgramsIconsTopRowFirst) {
    const std::string file =
        zorvan::testing::read_bytes(ZORVAN_SOURCE_DIR "/package/icons/Zorvan-Server.ico");
    const auto images =
        read_icon_file({reinterpret_cast<const unsigned char*>(file.data()), file.size()});
    ASSERT_EQ(images.size(), 2u);
    for (const auto& image : images) {
        ASSERT_EQ(image.rgba.size(), 4u * image.width * image.height);
        const unsigned char* left_middle = &image.rgba[4 * (image.width * image.height / 2 + 1)];
        EXPECT_EQ(Bytes(left_middle, left_middle + 4), (Bytes{0x1f, 0x5f, 0xbf, 0xff}))
            << image.width;
    }
    EXPECT_EQ(images[0].width, 16);
    EXPECT_EQ(images[1].height, 32);
    // The top right corner is clear (rounded); the lowest row's middle is the tile's.
    EXPECT_EQ(images[1].rgba[4 * 31 + 3], 0);

    const auto two = read_icon_file(two_pixel_icon());
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].rgba, (Bytes{255, 0, 0, 255, 0, 0, 255, 128}));
}

TEST(IconFile, BytesThatAreNoIconGiveNoImage) {
    struct Row {
        const char* name;
        std::size_t at;
        unsigned value;
        int size;
    };
    const Row rows[] = {
        {"a cursor file", 2, 2, 2},
        {"a bitmap past the end", 18, 9000, 4},
        {"a PNG entry", 22, 0x474e5089, 4},
        {"24 bits a pixel", 22 + 14, 24, 2},
        {"compressed", 22 + 16, 3, 4},
        {"a width of 0", 22 + 4, 0, 4},
        {"a width of a million", 22 + 4, 1000000, 4},
        {"rows past the end", 22 + 8, 200, 4},
        {"a negative height", 22 + 8, 0xfffffffe, 4},
    };
    for (const Row& row : rows) {
        Bytes bytes = two_pixel_icon();
        put(bytes, row.at, row.value, row.size);
        EXPECT_TRUE(read_icon_file(bytes).empty()) << row.name;
    }
    Bytes overcounted = two_pixel_icon();
    put(overcounted, 4, 9, 2);  // entries said to run on where the bitmap is
    EXPECT_EQ(read_icon_file(overcounted).size(), 1u);
    const Bytes whole = two_pixel_icon();
    for (std::size_t cut = 0; cut < kColourRowsEnd; ++cut) {
        EXPECT_TRUE(read_icon_file({whole.data(), cut}).empty()) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace forms::fltk
