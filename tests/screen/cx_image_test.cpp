/*
 * Checks an image buffer with 24 bits per pixel, stored bottom row first and in blue, green, red
 * byte order. Rows are padded to a multiple of four bytes. A refused size or a failed copy
 * discards the earlier content and leaves a reason behind, so callers can tell failure from a
 * black picture.
 */
#include "screen/cx_image.h"

#include "screen_fixtures.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

TEST(CxImageTest, RowsArePaddedToFourBytesWithZeros)
{
    const struct {
        int width;
        int rowBytes;
    } cases[] = {{1, 4}, {3, 12}, {4, 12}, {5, 16}};
    for (const auto& c : cases) {
        CxImage image;
        // White pixels make the padding stand out: a colour byte written too far would show as
        // 255.
        ASSERT_NE(image.CopyFromBitmap(screen_test::Solid(c.width, 2, RGB(255, 255, 255))), false);
        // Five pixels take 15 bytes and are padded to 16, while four take exactly 12 and need no
        // padding.
        EXPECT_EQ(image.GetRowBytes(), c.rowBytes) << c.width;
        for (int row = 0; row < 2; ++row)
            for (int i = c.width * 3; i < c.rowBytes; ++i)
                EXPECT_EQ(image.GetRowBits(row)[i], 0) << "width " << c.width << " byte " << i;
    }
}

TEST(CxImageTest, CreateDescribesAZeroFilledImage)
{
    CxImage image;
    const BitmapInfoHeader* header = image.Create(5, 3);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->size, 40u);
    EXPECT_EQ(header->width, 5);
    EXPECT_EQ(header->height, 3);
    EXPECT_EQ(header->bitCount, 24);
    // Three rows of 16 bytes, padding included.
    EXPECT_EQ(header->sizeImage, 48u);
    EXPECT_EQ(header->xPelsPerMeter, 3780);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 16; ++i) EXPECT_EQ(image.GetRowBits(row)[i], 0);
}

TEST(CxImageTest, RefusedSizesLeaveTheImageEmptyWithTheReason)
{
    const char* const kZero = "CxImage::Create : width and height must be greater than zero";
    const struct {
        int width;
        int height;
        const char* reason;
    } cases[] = {
        {0, 5, kZero},
        {5, 0, kZero},
        {-1, 5, kZero},
        {5, -3, kZero},
        {100000, 100000, "CXIMAGE_MAX_MEMORY exceeded"},
        {2147483647, 2, "CXIMAGE_MAX_MEMORY exceeded"},
    };
    for (const auto& c : cases) {
        CxImage image;
        // A valid image comes first, so the refusal has to clear existing content and not merely
        // leave a new object empty.
        ASSERT_NE(image.Create(4, 4), nullptr);
        EXPECT_EQ(image.Create(c.width, c.height), nullptr) << c.width << " x " << c.height;
        EXPECT_EQ(image.GetLastError(), c.reason);
        EXPECT_EQ(image.GetImageWidth(), 0);
        EXPECT_EQ(image.GetImageHeight(), 0);
        EXPECT_EQ(image.GetRowBits(0), nullptr);
    }
}

TEST(CxImageTest, OnePixelOverTheMemoryLimitIsRefused)
{
    // (w * h * 24) / 256 may reach 256,000,000: up to 2,730,666,677 pixels, and not one more.
    CxImage image;
    // Half the count fits an int, and two rows of 1,365,333,339 pixels make 2,730,666,678.
    EXPECT_EQ(image.Create(2730666678 / 2, 2), nullptr);
    EXPECT_EQ(image.GetLastError(), "CXIMAGE_MAX_MEMORY exceeded");
}

TEST(CxImageTest, CopyTurnsTheTopRowIntoTheLastMemoryRow)
{
    platform::Image picture = screen_test::Solid(3, 4, RGB(0, 0, 0));
    picture.At(0, 0) = platform::PixelFromColor(RGB(255, 150, 0));
    picture.At(2, 3) = platform::PixelFromColor(RGB(1, 2, 3));
    CxImage image;
    ASSERT_TRUE(image.CopyFromBitmap(picture));
    // With four rows, the picture's top row y 0 is memory row 3.
    const std::uint8_t* top = image.GetRowBits(3);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top[0], 0x00);
    EXPECT_EQ(top[1], 0x96);
    EXPECT_EQ(top[2], 0xFF);
    // Column 2 starts at byte 6, after two pixels of three bytes.
    const std::uint8_t* bottomRight = image.GetRowBits(0) + 2 * 3;
    EXPECT_EQ(bottomRight[0], 3);
    EXPECT_EQ(bottomRight[1], 2);
    EXPECT_EQ(bottomRight[2], 1);
}

TEST(CxImageTest, RowsOutsideTheImageHaveNoBits)
{
    CxImage image;
    // An image that has not been created has no row 0 either.
    EXPECT_EQ(image.GetRowBits(0), nullptr);
    ASSERT_TRUE(image.CopyFromBitmap(screen_test::Solid(2, 3, RGB(9, 9, 9))));
    EXPECT_NE(image.GetRowBits(2), nullptr);
    EXPECT_EQ(image.GetRowBits(3), nullptr);
    EXPECT_EQ(image.GetRowBits(-1), nullptr);
}

TEST(CxImageTest, AFailedCopyLeavesAnEmptyImageNotABlackOne)
{
    CxImage image;
    ASSERT_TRUE(image.CopyFromBitmap(screen_test::Solid(2, 2, RGB(9, 9, 9))));

    platform::Image malformed = screen_test::Solid(2, 2, RGB(0, 0, 0));
    // Leaves three pixels for a 2 by 2 picture, so copying by its stated size would read past the
    // end.
    malformed.pixels.pop_back();
    EXPECT_FALSE(image.CopyFromBitmap(malformed));
    EXPECT_EQ(image.GetLastError(), "GetDIBits failed");
    EXPECT_EQ(image.GetImageWidth(), 0);
    EXPECT_EQ(image.GetRowBits(0), nullptr);

    EXPECT_FALSE(image.CopyFromBitmap(platform::Image{}));
    EXPECT_EQ(image.GetImageHeight(), 0);
}

}  // namespace
}  // namespace screen
