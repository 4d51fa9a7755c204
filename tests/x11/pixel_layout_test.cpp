/*
 * Feeds hand-written pixel bytes to ConvertRow and compares the result with 0xRRGGBB values, then
 * checks which layouts IsSupported turns down. Two helpers build the layouts, one from channel
 * masks and one around a small palette. The conversion test asks IsSupported first and converts
 * only when the answer is yes, so both functions have to agree on each listed format.
 */
#include "platform/x11/pixel_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform::x11 {
namespace {

struct LayoutCase {
    const char* name;
    PixelLayout layout;
    // Bytes in memory order, so the length follows the pixel size: 8 bytes at 32 bits, 6 at 24, 4
    // at 16 and 2 for indexed pixels.
    std::vector<std::uint8_t> row;  // two pixels
    std::uint32_t first;
    std::uint32_t second;
};

PixelLayout Direct(int bitsPerPixel, bool msbFirst, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    PixelLayout layout;
    layout.bitsPerPixel = bitsPerPixel;
    layout.mostSignificantByteFirst = msbFirst;
    layout.redMask = red;
    layout.greenMask = green;
    layout.blueMask = blue;
    return layout;
}

PixelLayout Indexed()
{
    PixelLayout layout;
    layout.bitsPerPixel = 8;
    // Index 3 gives 0x123456. The table ends there, so index 0xF0 lies beyond it and is expected
    // to come out black.
    layout.palette = {0x000000, 0xFF0000, 0x00FF00, 0x123456};
    return layout;
}

// The rounding case reads bytes 0x10, 0x84 as 0x8410: red 16, green 32, blue 16. Scaled to 255
// these are 131.6 and 129.5, so 0x84 and 0x82; cutting off the fraction would give 0x83 and 0x81.
TEST(PixelLayout, ConvertsEveryScreenFormatToRgb32)
{
    // clang-format off
    const LayoutCase cases[] = {
        {"32-bit, low byte first, unused byte set", Direct(32, false, 0xFF0000, 0xFF00, 0xFF),
         {0x56, 0x34, 0x12, 0xFF, 0x00, 0x00, 0xFF, 0x00}, 0x123456, 0xFF0000},
        {"32-bit, high byte first", Direct(32, true, 0xFF0000, 0xFF00, 0xFF),
         {0x00, 0x12, 0x34, 0x56, 0xAA, 0x00, 0x00, 0xFF}, 0x123456, 0x0000FF},
        {"32-bit, red in the low byte", Direct(32, false, 0xFF, 0xFF00, 0xFF0000),
         {0x12, 0x34, 0x56, 0x00, 0xFF, 0x00, 0x00, 0x00}, 0x123456, 0xFF0000},
        {"24-bit packed", Direct(24, false, 0xFF0000, 0xFF00, 0xFF),
         {0x56, 0x34, 0x12, 0x00, 0xFF, 0x00}, 0x123456, 0x00FF00},
        {"16-bit 5-6-5, low byte first", Direct(16, false, 0xF800, 0x07E0, 0x001F),
         {0x00, 0xF8, 0xFF, 0xFF}, 0xFF0000, 0xFFFFFF},
        {"16-bit 5-6-5, high byte first", Direct(16, true, 0xF800, 0x07E0, 0x001F),
         {0x07, 0xE0, 0x00, 0x1F}, 0x00FF00, 0x0000FF},
        {"16-bit 5-6-5, middle values round", Direct(16, false, 0xF800, 0x07E0, 0x001F),
         {0x10, 0x84, 0x00, 0x00}, 0x848284, 0x000000},
        {"15-bit 5-5-5", Direct(16, false, 0x7C00, 0x03E0, 0x001F),
         {0x00, 0x7C, 0x1F, 0x00}, 0xFF0000, 0x0000FF},
        {"30-bit 10-10-10", Direct(32, false, 0x3FF00000, 0xFFC00, 0x3FF),
         {0xFF, 0x03, 0xF0, 0x3F, 0x00, 0xFC, 0x0F, 0x00}, 0xFF00FF, 0x00FF00},
        {"8-bit indexed", Indexed(), {0x03, 0x01}, 0x123456, 0xFF0000},
        {"8-bit indexed, value beyond the palette", Indexed(), {0x02, 0xF0}, 0x00FF00, 0x000000},
    };
    // clang-format on
    for (const LayoutCase& c : cases) {
        ASSERT_TRUE(IsSupported(c.layout)) << c.name;
        // The filler differs from every expected value, so a pixel that ConvertRow leaves
        // unwritten fails the comparison.
        std::uint32_t out[2] = {0xDEADBEEF, 0xDEADBEEF};
        ConvertRow(c.row.data(), 2, c.layout, out);
        EXPECT_EQ(out[0], c.first) << c.name;
        EXPECT_EQ(out[1], c.second) << c.name;
    }
}

TEST(PixelLayout, RefusesFormatsItCannotRead)
{
    const PixelLayout cases[] = {
        Direct(1, false, 0xFF0000, 0xFF00, 0xFF),   // bitmaps
        Direct(4, false, 0xFF0000, 0xFF00, 0xFF),   // nibbles
        Direct(32, false, 0, 0xFF00, 0xFF),         // a channel without bits
        Direct(32, false, 0xF0F000, 0xFF00, 0xFF),  // a channel in pieces
    };
    for (const PixelLayout& layout : cases) {
        EXPECT_FALSE(IsSupported(layout)) << layout.bitsPerPixel << " " << std::hex << layout.redMask;
    }
}

}  // namespace
}  // namespace platform::x11
