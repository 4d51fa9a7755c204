// The desktop without windows: only the desktop window exists, nothing can be captured, and input
// goes nowhere.
#include "platform/empty_desktop.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EmptyDesktopTest, HasOnlyTheDesktopWindow)
{
    const EmptyDesktop desktop;
    const HWND root = desktop.DesktopWindow();
    EXPECT_NE(root, kNoWindow);
    EXPECT_TRUE(desktop.IsWindow(root));
    EXPECT_TRUE(desktop.TopLevelWindows().empty());
    EXPECT_TRUE(desktop.DescendantWindows(root).empty());
    // A point always has a window under it here: the desktop window answers, not kNoWindow,
    // although there are no top-level windows.
    EXPECT_EQ(desktop.WindowFromPoint(POINT{10, 10}), root);
    EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow);
    EXPECT_FALSE(desktop.IsWindow(root + 1));
    EXPECT_EQ(desktop.WindowRect(root + 1), std::nullopt);
}

TEST(EmptyDesktopTest, CapturesNothingAndDropsInput)
{
    EmptyDesktop desktop;
    // The image starts with a pixel in it, so finding it empty below shows that a failed capture
    // clears what the caller passed in.
    Image capture{1, 1, {0xFFFFFF}};
    EXPECT_FALSE(desktop.Capture(RECT{0, 0, 10, 10}, capture));
    EXPECT_TRUE(capture.Empty());
    EXPECT_TRUE(capture.pixels.empty());

    desktop.SendInput(MouseInput{100, 100, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN});
    desktop.SendInput(KeyInput{VK_CONTROL, false});
    // The cursor stays at the origin, and neither the button nor the key sent above is remembered
    // as down.
    EXPECT_EQ(desktop.CursorPos(), (POINT{0, 0}));
    EXPECT_FALSE(desktop.IsKeyDown(VK_LBUTTON));
    EXPECT_FALSE(desktop.IsKeyDown(VK_CONTROL));
}

}  // namespace
}  // namespace platform
