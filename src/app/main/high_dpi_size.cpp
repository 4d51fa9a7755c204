/*
 * Chooses an enlarged window size from the mean resolution, in steps.
 */
#include "app/main/high_dpi_size.h"

namespace app {
namespace {

constexpr double kWidthFactor = 1.03;

double HeightFactor(int meanDpi)
{
    // Tested from the highest step down; 144 itself falls to 1.21, so a 227 x 328 skin becomes 233
    // x 396.
    if (meanDpi > 144) return 1.39;
    if (meanDpi > 120) return 1.21;
    return 1.18;
}

int Scaled(int length, double factor) { return static_cast<int>(length * factor); }

}  // namespace

std::optional<SIZE> HighDpiWindowSize(DisplayDpi dpi, SIZE skinSize)
{
    const int meanDpi = (dpi.x + dpi.y) / 2;
    if (meanDpi <= kBaseDpi) return std::nullopt;
    return SIZE{Scaled(skinSize.cx, kWidthFactor), Scaled(skinSize.cy, HeightFactor(meanDpi))};
}

}  // namespace app
