/*
 * Checks the 24-bit BMP encoder in two ways: against the file layout, byte by byte, and by
 * decoding its output with the platform's reader. The layout tests matter because a writer and a
 * reader that shared a mistake would still agree with each other. The last tests cover refusals,
 * where the result must say what went wrong.
 */
#include "tools/common/bmp_writer.h"

#include "platform/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

// Pixel i is 0x010203 times i + 1, cut to 24 bits: 0x010203, 0x020406 and so on. The factor is
// odd, so no value repeats within these small pictures, and a swapped pixel or channel shows.
platform::Image Picture(int width, int height)
{
    platform::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) {
        image.pixels.push_back((0x010203u * static_cast<std::uint32_t>(i + 1)) & 0xFFFFFFu);
    }
    return image;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // The top byte is widened first: shifted by 24 as an int, a value of 128 or more would not
    // fit.
    return bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

TEST(BmpWriter, HeaderCarriesSizeDepthAndPaddedRows)
{
    struct Case {
        int width;
        int height;
        std::uint32_t rowBytes;
    };
    // Rows take three bytes a pixel, rounded up to a multiple of four: width 5 gives 15, padded to
    // 16; width 4 gives 12, with no padding.
    for (const Case& c : {Case{1, 1, 4}, Case{3, 2, 12}, Case{4, 3, 12}, Case{5, 1, 16}, Case{101, 29, 304}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const std::vector<std::uint8_t> bytes = tools::EncodeBmp24(Picture(c.width, c.height));
        // Stops the test on a wrong size, before the fixed offsets below are read.
        ASSERT_EQ(bytes.size(), 54u + c.rowBytes * static_cast<std::uint32_t>(c.height));
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(Le32(bytes, 2), bytes.size());
        EXPECT_EQ(Le32(bytes, 10), 54u);
        EXPECT_EQ(Le32(bytes, 18), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(Le32(bytes, 22), static_cast<std::uint32_t>(c.height));  // positive: bottom-up
        EXPECT_EQ(bytes[28], 24);
        EXPECT_EQ(Le32(bytes, 34), c.rowBytes * static_cast<std::uint32_t>(c.height));
    }
}

TEST(BmpWriter, BottomRowComesFirstInBlueGreenRedOrderWithZeroPadding)
{
    platform::Image image = Picture(1, 2);
    image.At(0, 0) = 0x112233;  // top
    image.At(0, 1) = 0xAABBCC;  // bottom
    const std::vector<std::uint8_t> bytes = tools::EncodeBmp24(image);
    const std::vector<std::uint8_t> rows(bytes.begin() + 54, bytes.end());
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{0xCC, 0xBB, 0xAA, 0, 0x33, 0x22, 0x11, 0}));
}

TEST(BmpWriter, ThePlatformReaderDecodesWhatIsWritten)
{
    for (const platform::Image& image : {Picture(1, 1), Picture(7, 3), Picture(143, 14)}) {
        const std::vector<std::uint8_t> bytes = tools::EncodeBmp24(image);
        const platform::Image decoded = platform::DecodeBmp(bytes);
        EXPECT_EQ(decoded.width, image.width);
        EXPECT_EQ(decoded.height, image.height);
        EXPECT_EQ(decoded.pixels, image.pixels);
    }
}

TEST(BmpWriter, EmptyImageIsRefused)
{
    EXPECT_TRUE(tools::EncodeBmp24(platform::Image{}).empty());
    const tools::BmpWriteResult result = tools::WriteBmp24(std::filesystem::temp_directory_path() / "x.bmp", {});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.status.find("empty"), std::string::npos);
}

TEST(BmpWriter, UnwritablePathIsReportedWithThePath)
{
    const auto path = std::filesystem::temp_directory_path() / "no-such-folder-for-art" / "1.bmp";
    const tools::BmpWriteResult result = tools::WriteBmp24(path, Picture(2, 2));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.status.find(path.string()), std::string::npos);
}

}  // namespace
