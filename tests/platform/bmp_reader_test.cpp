/*
 * Checks DecodeBmp on BMP files built in memory. MakeBmp lays out a 14-byte file header, a 40-byte
 * info header and the pixel rows from offset 54, and the tests compare the decoded image with the
 * rows that went in. The refusal tests damage one field or the length of such a valid file through
 * the same offsets, so a change to the layout in MakeBmp must be carried over to them. A refused
 * file shows as an empty image.
 */
#include "platform/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// BMP fields are little-endian, so the low byte goes first; the casts drop bits above the 16th.
// The vector must already reach at + 1, as nothing here grows it.
void PutU16(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    PutU16(bytes, at, value & 0xFFFF);
    PutU16(bytes, at + 2, value >> 16);
}

// A BMP file of the top-down rows of 0x00RRGGBB pixels.
Bytes MakeBmp(const std::vector<std::vector<std::uint32_t>>& rows, int bitsPerPixel, bool topDown)
{
    // The rows must not be empty and must be equally long, since the first one alone sets the
    // width.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    const int bytesPerPixel = bitsPerPixel / 8;
    // Each row is padded to a multiple of 4 bytes: 3 pixels of 24 bits take 9 bytes, and (9 + 3) /
    // 4 * 4 gives 12.
    const int stride = (width * bytesPerPixel + 3) / 4 * 4;
    Bytes file(54 + static_cast<std::size_t>(stride) * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<std::uint32_t>(file.size()));
    PutU32(file, 10, 54);
    PutU32(file, 14, 40);
    PutU32(file, 18, static_cast<std::uint32_t>(width));
    // A negative height marks rows stored from the top down; with a positive one the bottom row
    // comes first.
    PutU32(file, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    PutU16(file, 26, 1);
    PutU16(file, 28, static_cast<std::uint32_t>(bitsPerPixel));
    for (int y = 0; y < height; ++y) {
        const int fileRow = topDown ? y : height - 1 - y;
        std::size_t at = 54 + static_cast<std::size_t>(fileRow) * stride;
        for (const std::uint32_t pixel : rows[y]) {
            // Bytes go in the order blue, green, red; a 32-bit pixel's fourth byte stays 0 from
            // the fill.
            file[at] = static_cast<std::uint8_t>(pixel);
            file[at + 1] = static_cast<std::uint8_t>(pixel >> 8);
            file[at + 2] = static_cast<std::uint8_t>(pixel >> 16);
            at += bytesPerPixel;
        }
    }
    return file;
}

// The two rows differ and 0x123456 has three different bytes, so flipped rows or swapped channels
// show up.
const std::vector<std::vector<std::uint32_t>> kRows = {
    {0xFF0000, 0x00FF00, 0x0000FF},
    {0x123456, 0xFFFFFF, 0x000001},
};

TEST(BmpReaderTest, DecodesEveryLayout)
{
    const struct {
        int bitsPerPixel;
        bool topDown;
    } cases[] = {{24, false}, {24, true}, {32, false}, {32, true}};
    for (const auto& c : cases) {
        const Image image = DecodeBmp(MakeBmp(kRows, c.bitsPerPixel, c.topDown));
        ASSERT_EQ(image.width, 3) << c.bitsPerPixel << " " << c.topDown;
        ASSERT_EQ(image.height, 2);
        EXPECT_EQ(image.pixels,
                  (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000001}))
            << c.bitsPerPixel << " " << c.topDown;
    }
}

TEST(BmpReaderTest, IgnoresTheUnusedByteOf32BitPixels)
{
    Bytes file = MakeBmp({{0x010203}}, 32, false);
    // The pixel is stored as 03 02 01 00; its fourth byte must not turn the result into
    // 0xFF010203.
    file[54 + 3] = 0xFF;
    EXPECT_EQ(DecodeBmp(file).pixels, (std::vector<std::uint32_t>{0x010203}));
}

TEST(BmpReaderTest, RefusesBrokenFiles)
{
    const Bytes good = MakeBmp(kRows, 24, false);
    // Some values aim at the arithmetic: 0x80000000 is the lowest int, whose negation does not
    // fit, and 0xFFFFFFF0 wraps in 32 bits once a small size is added. Cutting 4 bytes takes the
    // last row's 3 padding bytes and one byte of a pixel.
    const struct {
        std::string what;
        std::function<void(Bytes&)> spoil;
    } cases[] = {
        {"no signature", [](Bytes& f) { f[0] = 'X'; }},
        {"8-bit depth", [](Bytes& f) { PutU16(f, 28, 8); }},
        {"16-bit depth", [](Bytes& f) { PutU16(f, 28, 16); }},
        {"compressed", [](Bytes& f) { PutU32(f, 30, 1); }},
        {"two planes", [](Bytes& f) { PutU16(f, 26, 2); }},
        {"small info header", [](Bytes& f) { PutU32(f, 14, 12); }},
        {"zero width", [](Bytes& f) { PutU32(f, 18, 0); }},
        {"negative width", [](Bytes& f) { PutU32(f, 18, static_cast<std::uint32_t>(-3)); }},
        {"zero height", [](Bytes& f) { PutU32(f, 22, 0); }},
        {"lowest height", [](Bytes& f) { PutU32(f, 22, 0x80000000u); }},
        {"absurd width", [](Bytes& f) { PutU32(f, 18, 100000); }},
        {"absurd height", [](Bytes& f) { PutU32(f, 22, 0x7FFFFFFFu); }},
        {"more rows than data", [](Bytes& f) { PutU32(f, 22, 3); }},
        {"offset past the end", [](Bytes& f) { PutU32(f, 10, 0xFFFFFFF0u); }},
        {"offset inside the headers", [](Bytes& f) { PutU32(f, 10, 20); }},
        {"info header past the pixels", [](Bytes& f) { PutU32(f, 14, 0xFFFFFFF0u); }},
        {"truncated pixels", [](Bytes& f) { f.resize(f.size() - 4); }},
        {"header only", [](Bytes& f) { f.resize(54); }},
        {"no bytes", [](Bytes& f) { f.clear(); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps the damage from adding up.
        Bytes file = good;
        c.spoil(file);
        const Image image = DecodeBmp(file);
        EXPECT_TRUE(image.Empty()) << c.what;
        EXPECT_TRUE(image.pixels.empty()) << c.what;
    }
}

TEST(BmpReaderTest, EveryShortenedFileIsRefused)
{
    // The last row's padding may be missing; anything shorter is refused.
    const Bytes good = MakeBmp(kRows, 24, true);
    // The file has 54 + 2 * 12 = 78 bytes, so sizes 0 to 74 are refused and 75 to 77 still decode.
    const std::size_t shortest = good.size() - 3;
    for (std::size_t size = 0; size < good.size(); ++size) {
        const Image image = DecodeBmp(std::span(good.data(), size));
        EXPECT_EQ(image.Empty(), size < shortest) << size;
    }
}

}  // namespace
}  // namespace platform
