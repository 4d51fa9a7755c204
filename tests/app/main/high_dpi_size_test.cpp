/*
 * Checks the window size that HighDpiWindowSize gives one skin at resolutions on both sides of
 * each change in height.
 */
#include "app/main/high_dpi_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

struct DpiCase {
    DisplayDpi dpi;
    std::optional<SIZE> size;
};

TEST(HighDpiSizeTest, TheSkinOf227By328GivesTheWindowsSizeForEachResolution)
{
    // The rows fit the average of both axes, rounded down: 96 and 97 give 96, so no size; 96 and
    // 98 give 97, so height 387; 96 and 194 give 145, so height 455.
    const std::vector<DpiCase> cases{
        {{96, 96}, std::nullopt},     {{96, 97}, std::nullopt},     {{0, 0}, std::nullopt},
        {{97, 97}, SIZE{233, 387}},   {{96, 98}, SIZE{233, 387}},   {{120, 120}, SIZE{233, 387}},
        {{120, 121}, SIZE{233, 387}}, {{121, 121}, SIZE{233, 396}}, {{144, 144}, SIZE{233, 396}},
        {{144, 146}, SIZE{233, 455}}, {{145, 145}, SIZE{233, 455}}, {{192, 192}, SIZE{233, 455}},
        {{96, 194}, SIZE{233, 455}},
    };
    for (const DpiCase& c : cases) {
        const std::optional<SIZE> size = HighDpiWindowSize(c.dpi, SIZE{227, 328});
        EXPECT_TRUE(size == c.size) << c.dpi.x << " x " << c.dpi.y << " dpi: got "
                                    << (size ? std::to_string(size->cx) + " x " + std::to_string(size->cy) : "none");
    }
}

}  // namespace
}  // namespace app
