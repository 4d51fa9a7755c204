#include "app/dialogs/play_speed.h"

#include <gtest/gtest.h>

#include <climits>

namespace app {
namespace {

struct SpeedCase {
    int playSpeedMs;
    int playSpeedMinMs;
    int position;  // shown in the caption
    int slider;    // where the slider stands
    int storedMs;  // what OK stores from that slider position
};

class PlaySpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(PlaySpeedTest, PositionSliderAndStoredSpeed)
{
    const SpeedCase& c = GetParam();
    EXPECT_EQ(PlaySpeedPosition(c.playSpeedMs, c.playSpeedMinMs), c.position);
    EXPECT_EQ(ClampToSlider(c.position), c.slider);
    EXPECT_EQ(PlaySpeedFromSlider(c.slider, c.playSpeedMinMs), c.storedMs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlaySpeedTest, ::testing::Values(
    SpeedCase{1000, 500, 2, 2, 1000},
    SpeedCase{1200, 500, 2, 2, 1000},      // not a multiple: rounded down
    SpeedCase{200, 500, 0, 1, 500},        // below the slider: caption 0, slider 1
    SpeedCase{7000, 500, 14, 10, 5000},    // above the slider: caption 14, slider 10
    SpeedCase{-700, 500, -1, 1, 500},      // truncated toward zero
    SpeedCase{1000, 300, 3, 3, 900},
    SpeedCase{1000, 0, 2, 2, 1000},        // an unusable unit falls back to 500 ms
    SpeedCase{1000, -20, 2, 2, 1000},
    SpeedCase{1000, INT_MAX, 0, 1, INT_MAX / 10},
    SpeedCase{INT_MAX, INT_MAX, 10, 10, INT_MAX / 10 * 10}));  // ten steps still fit an int
// clang-format on

TEST(PlaySpeedTest, SliderPositionsAreHeldWithinOneToTen)
{
    EXPECT_EQ(ClampToSlider(INT_MIN), 1);
    EXPECT_EQ(ClampToSlider(1), 1);
    EXPECT_EQ(ClampToSlider(10), 10);
    EXPECT_EQ(ClampToSlider(INT_MAX), 10);
    EXPECT_EQ(PlaySpeedFromSlider(11, 500), 5000);
}

TEST(PlaySpeedTest, CaptionHasSixBlanksBeforeTheNumber)
{
    EXPECT_EQ(PlaySpeedCaption(2), "Play Speed      2");
    EXPECT_EQ(PlaySpeedCaption(-1), "Play Speed      -1");
    EXPECT_EQ(PlaySpeedCaption(INT_MIN), "Play Speed      -2147483648");
}

}  // namespace
}  // namespace app
