/*
 * Checks that PixelToAbsolute and AbsoluteToPixel undo each other along one screen axis, where the
 * absolute range 0 to 65535 spans pixel 0 to pixel extent - 1. The parameterised tests check each
 * property on every extent in the list below; the plain tests pin single values and positions off
 * the screen.
 */
#include "platform/absolute_scaling.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class AbsoluteScalingTest : public testing::TestWithParam<int> {};

TEST_P(AbsoluteScalingTest, EveryPixelComesBackFromItsAbsoluteCoordinate)
{
    const int extentPx = GetParam();
    for (int pixel = 0; pixel < extentPx; ++pixel) {
        ASSERT_EQ(AbsoluteToPixel(PixelToAbsolute(pixel, extentPx), extentPx), pixel) << "extent " << extentPx;
    }
}

TEST_P(AbsoluteScalingTest, FirstAndLastPixelSpanTheAbsoluteRange)
{
    const int extentPx = GetParam();
    EXPECT_EQ(PixelToAbsolute(0, extentPx), 0);
    EXPECT_EQ(AbsoluteToPixel(0, extentPx), 0);
    if (extentPx > 1) {
        EXPECT_EQ(PixelToAbsolute(extentPx - 1, extentPx), 65535);
        EXPECT_EQ(AbsoluteToPixel(65535, extentPx), extentPx - 1);
    }
}

TEST_P(AbsoluteScalingTest, CoordinatesBetweenPixelsGoToThePixelBelow)
{
    const int extentPx = GetParam();
    for (int pixel = 0; pixel + 1 < extentPx; ++pixel) {
        const int next = PixelToAbsolute(pixel + 1, extentPx);
        // One unit below the next pixel's coordinate still belongs to this pixel: at extent 1920
        // pixel 1 sits at 34, so 33 must give pixel 0.
        ASSERT_EQ(AbsoluteToPixel(next - 1, extentPx), pixel) << "extent " << extentPx;
    }
}

// Extent 1 is the edge case: extent - 1 is zero there and cannot serve as a divisor.
INSTANTIATE_TEST_SUITE_P(ScreenExtents, AbsoluteScalingTest,
                         testing::Values(1, 2, 3, 480, 1024, 1079, 1080, 1366, 1920, 3840));

TEST(AbsoluteScaling, MatchesTheTruncatedScaleOnAFullHdScreen)
{
    struct Case {
        int pixel;
        int extentPx;
        int absolute;
    };
    // The fraction is dropped, not rounded: 960 * 65535 / 1919 is 32784.57 and gives 32784.
    const Case cases[] = {
        {1919, 1920, 65535}, {1079, 1080, 65535}, {0, 1920, 0}, {1, 1920, 34}, {960, 1920, 32784}, {540, 1080, 32797},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PixelToAbsolute(c.pixel, c.extentPx), c.absolute) << c.pixel << " of " << c.extentPx;
    }
}

TEST(AbsoluteScaling, PositionsBeyondTheScreenMapBeyondItsEdges)
{
    EXPECT_EQ(AbsoluteToPixel(PixelToAbsolute(2000, 1920), 1920), 2000);
    EXPECT_EQ(AbsoluteToPixel(PixelToAbsolute(-40, 1920), 1920), -40);
    EXPECT_GT(AbsoluteToPixel(1 << 30, 1920), 1920);  // clamped, no overflow
    EXPECT_LT(AbsoluteToPixel(-(1 << 30), 1920), 0);
}

}  // namespace
}  // namespace platform
