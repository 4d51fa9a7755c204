/*
 * Checks the two sources of a screen's DPI as plain functions, without an X server: the resource
 * text and the size in pixels and millimetres. Both give nullopt for input they cannot use.
 */
#include "platform/x11/screen_dpi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {
namespace {

struct ResourcesCase {
    const char* name;
    std::string resources;
    std::optional<int> dpi;
};

TEST(ScreenDpiTest, XftDpiIsReadFromTheResourceText)
{
    // The whole value has to be a number, so "144px" is refused rather than read as 144, while
    // 96.6 rounds to 97.
    const std::vector<ResourcesCase> cases{
        {"alone", "Xft.dpi:\t144\n", 144},
        {"among other resources", "Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120},
        {"a fraction is rounded", "Xft.dpi:\t96.6\n", 97},
        {"a wildcard entry applies", "*dpi:\t110\n", 110},
        {"another program's dpi does not", "Emacs.dpi:\t200\n", std::nullopt},
        {"no resources", "", std::nullopt},
        {"not a number", "Xft.dpi:\tlarge\n", std::nullopt},
        {"trailing text", "Xft.dpi:\t144px\n", std::nullopt},
        {"zero", "Xft.dpi:\t0\n", std::nullopt},
        {"negative", "Xft.dpi:\t-120\n", std::nullopt},
        {"beyond any screen", "Xft.dpi:\t1e300\n", std::nullopt},
    };
    for (const ResourcesCase& c : cases) EXPECT_EQ(XftDpiFromResources(c.resources), c.dpi) << c.name;
}

struct PhysicalCase {
    int pixels;
    int millimetres;
    std::optional<int> dpi;
};

// DPI is pixels * 25.4 / millimetres: 1920 on 508 mm (20 inches) is 96, and 1080 on 286 mm is
// 95.9, rounded to 96. A zero or negative size gives no value.
TEST(ScreenDpiTest, PhysicalSizeGivesRoundedDotsPerInch)
{
    const std::vector<PhysicalCase> cases{
        {1920, 508, 96},  {1080, 286, 96},         {2560, 508, 128},         {3840, 508, 192},
        {2880, 508, 144}, {1920, 0, std::nullopt}, {1920, -1, std::nullopt}, {0, 508, std::nullopt},
    };
    for (const PhysicalCase& c : cases)
        EXPECT_EQ(DpiFromPhysicalSize(c.pixels, c.millimetres), c.dpi) << c.pixels << " px, " << c.millimetres << " mm";
}

}  // namespace
}  // namespace platform::x11
