/*
 * Converts between milliseconds and slider steps, passing the step through UsablePlaySpeedMin so
 * that division by zero and overflow cannot occur.
 */
#include "app/dialogs/play_speed.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace app {

namespace {

// With a 32-bit int this is 214748364, and ten steps give 2147483640, which still fits.
constexpr int kLargestPlaySpeedMin = INT_MAX / kPlaySpeedSliderLast;

}  // namespace

int UsablePlaySpeedMin(int playSpeedMinMs)
{
    if (playSpeedMinMs < 1) return kDefaultPlaySpeedMin;
    return std::min(playSpeedMinMs, kLargestPlaySpeedMin);
}

int PlaySpeedPosition(int playSpeedMs, int playSpeedMinMs) { return playSpeedMs / UsablePlaySpeedMin(playSpeedMinMs); }

int ClampToSlider(int position) { return std::clamp(position, kPlaySpeedSliderFirst, kPlaySpeedSliderLast); }

int PlaySpeedFromSlider(int sliderPosition, int playSpeedMinMs)
{
    return ClampToSlider(sliderPosition) * UsablePlaySpeedMin(playSpeedMinMs);
}

std::string PlaySpeedCaption(int position)
{
    // Needs at most 28 bytes: 16 of text, 11 for a 32-bit int, one terminator.
    char caption[32];
    std::snprintf(caption, sizeof caption, "Play Speed      %d", position);
    return caption;
}

}  // namespace app
