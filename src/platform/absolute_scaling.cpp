#include "platform/absolute_scaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Positions this far off the screen all land on its edge; the bound keeps the arithmetic exact.
constexpr int kAbsoluteLimit = 1 << 24;

double Scale(int screenExtentPx) { return 65535.0 / (screenExtentPx - 1); }

}  // namespace

int PixelToAbsolute(int pixel, int screenExtentPx)
{
    if (screenExtentPx <= 1) {
        return 0;
    }
    const double scaled = std::trunc(Scale(screenExtentPx) * pixel);
    return static_cast<int>(std::clamp(scaled, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

int AbsoluteToPixel(int absolute, int screenExtentPx)
{
    if (screenExtentPx <= 1) {
        return 0;
    }
    absolute = std::clamp(absolute, -kAbsoluteLimit, kAbsoluteLimit);
    // Start near the answer, then step to the largest pixel whose image is <= absolute. The
    // forward mapping never decreases, so a step or two settles it.
    int pixel = static_cast<int>(std::floor(absolute / Scale(screenExtentPx)));
    while (PixelToAbsolute(pixel, screenExtentPx) > absolute) {
        --pixel;
    }
    while (PixelToAbsolute(pixel + 1, screenExtentPx) <= absolute) {
        ++pixel;
    }
    return pixel;
}

}  // namespace platform
