/*
 * Checks two window geometry helpers on a simulated desktop: finding the top-level window above a
 * nested one, and turning window points into screen points. The fixture nests three windows, so
 * the tests share one parent chain, and gtest builds a new fixture for each test, so one test may
 * destroy a window without harming the next.
 */
#include "screen/window_geometry.h"

#include "platform/sim/sim_desktop.h"
#include "screen_fixtures.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

class WindowGeometryTest : public ::testing::Test {
protected:
    platform::SimDesktop desktop;
    // Members are built in order of declaration, so the desktop must stay above the handles, and
    // each parent above its child.
    HWND top = desktop.AddWindow(screen_test::WindowParams("Top", RECT{100, 50, 500, 450}));
    HWND child = desktop.AddChildWindow(top, screen_test::WindowParams("Child", RECT{10, 10, 200, 200}));
    HWND grandchild = desktop.AddChildWindow(child, screen_test::WindowParams("Grandchild", RECT{5, 5, 50, 50}));
};

TEST_F(WindowGeometryTest, TheTopLevelAncestor)
{
    const struct {
        const char* what;
        HWND window;
        HWND expected;
    } cases[] = {
        {"a grandchild", grandchild, top},
        {"a child", child, top},
        {"a top-level window", top, top},
        {"no window", kNoWindow, kNoWindow},
        {"the desktop", desktop.DesktopWindow(), desktop.DesktopWindow()},
    };
    for (const auto& c : cases) EXPECT_EQ(GetTopLevelAncestor(desktop, c.window), c.expected) << c.what;
}

TEST_F(WindowGeometryTest, WindowPointsCountFromTheOuterTopLeftCorner)
{
    desktop.SetClientInsets(top, RECT{4, 30, 4, 4});  // a frame does not move window points
    EXPECT_EQ(WindowToScreen(desktop, top, 5, 6), (POINT{105, 56}));
    POINT point{-5, 7};
    EXPECT_TRUE(WindowPointToScreen(desktop, top, point));
    EXPECT_EQ(point, (POINT{95, 57}));
}

TEST_F(WindowGeometryTest, AGoneWindowHasNoScreenPoint)
{
    desktop.DestroyWindow(top);
    EXPECT_EQ(WindowToScreen(desktop, top, 5, 6), std::nullopt);
    // A failed conversion must leave the caller's point as it was.
    POINT point{5, 6};
    EXPECT_FALSE(WindowPointToScreen(desktop, top, point));
    EXPECT_EQ(point, (POINT{5, 6}));
}

}  // namespace
}  // namespace screen
