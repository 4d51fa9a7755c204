/*
 * Checks how a window picture is copied from a simulated screen and how areas are later cut from
 * it. SnapshotWindow copies what the screen shows at the window's place, CaptureArea takes game
 * window areas from that stored picture but desktop areas from the live screen, and CropBitmap
 * does a plain cut. Right and bottom edges count as inside, so an area from 10 to 12 is three
 * pixels wide.
 */
#include "screen/window_snapshot.h"

#include "platform/sim/sim_desktop.h"
#include "screen_fixtures.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

using screen_test::ColorAt;
using screen_test::Pattern;
using screen_test::Solid;

// Not black, so bare desktop can be told from the black that stands for points off the screen.
constexpr COLORREF kDesktopColour = RGB(1, 2, 3);
constexpr COLORREF kRed = RGB(255, 0, 0);

// An 800 x 600 game window showing a pattern, on a desktop of a colour of its own.
class WindowSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override { desktop.SetDesktopColor(kDesktopColour); }

    HWND AddWindow(RECT rect)
    {
        return desktop.AddWindow(screen_test::WindowParams(
            "Game", rect, kRed, [](platform::Image& canvas) { canvas = Pattern(canvas.width, canvas.height); }));
    }

    platform::SimDesktop desktop;
};

TEST_F(WindowSnapshotTest, TheSnapshotIncludesTheRightAndBottomEdges)
{
    const HWND window = AddWindow(RECT{100, 50, 900, 650});
    platform::Image snapshot;
    SnapshotWindow(desktop, window, snapshot);
    ASSERT_EQ(snapshot.width, 801);
    ASSERT_EQ(snapshot.height, 601);
    EXPECT_EQ(snapshot.At(0, 0), Pattern(1, 1).At(0, 0));
    EXPECT_EQ(snapshot.At(799, 599), Pattern(800, 600).At(799, 599));
    EXPECT_EQ(ColorAt(snapshot, 800, 600), kDesktopColour);  // window point (800, 600): just outside it
}

TEST_F(WindowSnapshotTest, TheSnapshotShowsCoveringWindowsAndBlackOffTheScreen)
{
    const HWND window = AddWindow(RECT{-10, -20, 90, 80});
    desktop.AddWindow(screen_test::WindowParams("Cover", RECT{40, 40, 50, 50}, RGB(0, 255, 0)));
    platform::Image snapshot;
    SnapshotWindow(desktop, window, snapshot);
    ASSERT_EQ(snapshot.width, 101);
    EXPECT_EQ(ColorAt(snapshot, 9, 19), RGB(0, 0, 0));  // screen (-1, -1)
    // Window point (10, 20) is screen (0, 0), the first point on the screen. An 11 x 21 pattern is
    // just large enough to have a pixel at those coordinates.
    EXPECT_EQ(snapshot.At(10, 20), Pattern(11, 21).At(10, 20));
    EXPECT_EQ(ColorAt(snapshot, 50, 60), RGB(0, 255, 0));  // screen (40, 40)
}

TEST_F(WindowSnapshotTest, AGoneWindowLeavesNoSnapshot)
{
    const HWND window = AddWindow(RECT{0, 0, 100, 100});
    // Starts with a picture in it, so the test shows that an old one is dropped when the window is
    // gone.
    platform::Image snapshot = Solid(5, 5, kRed);
    desktop.DestroyWindow(window);
    SnapshotWindow(desktop, window, snapshot);
    EXPECT_TRUE(snapshot.Empty());
    EXPECT_TRUE(snapshot.pixels.empty());
}

TEST_F(WindowSnapshotTest, AreasOfTheGameWindowComeFromTheSnapshotAndOfTheDesktopFromTheScreen)
{
    const HWND window = AddWindow(RECT{100, 100, 300, 300});
    FinderState state;
    SnapshotWindow(desktop, window, state.windowSnapshot);
    // The screen changes after the snapshot: a red window now covers the game's (10, 10).
    desktop.AddWindow(screen_test::WindowParams("Box", RECT{105, 105, 120, 120}, kRed));

    platform::Image fromSnapshot;
    // Window point (10, 10) is screen (110, 110), which the red box now covers, so the pattern can
    // only come from the snapshot.
    CaptureArea(desktop, state, window, 10, 10, 12, 11, fromSnapshot);
    ASSERT_EQ(fromSnapshot.width, 3);
    ASSERT_EQ(fromSnapshot.height, 2);
    EXPECT_EQ(fromSnapshot.At(0, 0), Pattern(11, 11).At(10, 10));

    platform::Image live;
    CaptureArea(desktop, state, desktop.DesktopWindow(), 110, 110, 112, 111, live);
    ASSERT_EQ(live.width, 3);
    EXPECT_EQ(ColorAt(live, 0, 0), kRed);
}

TEST(CropBitmapTest, PixelsOutsideTheSourceAreBlack)
{
    const platform::Image source = Solid(4, 3, kRed);
    platform::Image out;
    // Columns 2 to 5 and rows -1 to 2 give 4 x 4. Output (x, y) is source (x + 2, y - 1), so (1,
    // 3) is the source's last pixel, (3, 2).
    ASSERT_TRUE(CropBitmap(source, 2, -1, 5, 2, out));
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 4);
    EXPECT_EQ(ColorAt(out, 0, 0), RGB(0, 0, 0));  // row -1
    EXPECT_EQ(ColorAt(out, 0, 1), kRed);
    EXPECT_EQ(ColorAt(out, 1, 3), kRed);
    EXPECT_EQ(ColorAt(out, 2, 1), RGB(0, 0, 0));  // column 4
}

TEST(CropBitmapTest, NothingToCutGivesNoPicture)
{
    const struct {
        const char* what;
        platform::Image source;
        RECT area;
    } cases[] = {
        {"no source", platform::Image{}, RECT{0, 0, 5, 5}},
        {"right before left", Solid(4, 4, kRed), RECT{3, 0, 2, 3}},
        {"bottom above top", Solid(4, 4, kRed), RECT{0, 3, 3, 2}},
    };
    for (const auto& c : cases) {
        // With inclusive edges, left 3 and right 2 give a width of 0. The output starts filled to
        // show that a failed cut empties it.
        platform::Image out = Solid(2, 2, kRed);
        EXPECT_FALSE(CropBitmap(c.source, c.area.left, c.area.top, c.area.right, c.area.bottom, out)) << c.what;
        EXPECT_TRUE(out.Empty()) << c.what;
    }
}

}  // namespace
}  // namespace screen
