/*
 * Builds small scenes on a simulated desktop and checks stacking order, activation, geometry, hit
 * testing and captured pixels. The fixture gives a small screen in a known colour; many tests add
 * flat-coloured windows, capture a rectangle and compare single pixels. Rectangles exclude their
 * right and bottom edges, children are placed relative to the parent's client area, and geometry
 * is reported in screen coordinates. A handle stays a plain value after its window is destroyed,
 * and queries on it then give empty answers. Painters and the capture hook may call back into the
 * desktop.
 */
#include "platform/sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// Differs from the window colours and from the black shown off screen, so a pixel of this colour
// can come only from the bare desktop.
constexpr COLORREF kDesk = RGB(0, 96, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The rectangle is in screen coordinates for a top-level window and relative to the parent's
// client area for a child. Without insets set by the caller, the client area equals the whole
// window.
SimWindowParams Solid(RECT rect, COLORREF color, std::string title = "")
{
    SimWindowParams params;
    params.title = std::move(title);
    params.rect = rect;
    params.background = color;
    return params;
}

class SimDesktopTest : public ::testing::Test {
protected:
    SimDesktopTest()
    {
        // Small enough that tests can place windows and captures across the screen's edges.
        desktop.SetScreenSize(SIZE{100, 80});
        desktop.SetDesktopColor(kDesk);
    }

    // Turns a screen point into an index in the capture by subtracting the captured origin: with
    // left at -10, screen x 5 is column 15. The point must lie inside the captured rectangle.
    COLORREF ScreenAt(const Image& capture, const RECT& captured, POINT screenPoint) const
    {
        return ColorFromPixel(capture.At(screenPoint.x - captured.left, screenPoint.y - captured.top));
    }

    // Built anew for each test, so stacking order and activation do not carry over.
    SimDesktop desktop;
};

TEST_F(SimDesktopTest, NewWindowsGoOnTopAndBringWindowToTopRaises)
{
    const HWND a = desktop.AddWindow(Solid({0, 0, 10, 10}, kRed));
    const HWND b = desktop.AddWindow(Solid({0, 0, 10, 10}, kBlue));
    const HWND c = desktop.AddWindow(Solid({0, 0, 10, 10}, kGreen));
    // The list runs from top to bottom, so the newest window comes first.
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<HWND>{c, b, a}));

    EXPECT_TRUE(desktop.BringWindowToTop(a));
    // Raising moves one window to the front and keeps the others in their relative order.
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<HWND>{a, c, b}));
    EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow) << "raising does not activate";

    const HWND childOfB = desktop.AddChildWindow(b, Solid({0, 0, 5, 5}, kRed));
    EXPECT_TRUE(desktop.BringWindowToTop(childOfB));
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<HWND>{b, a, c})) << "a child raises its top-level window";

    EXPECT_TRUE(desktop.SetForegroundWindow(c));
    EXPECT_EQ(desktop.ForegroundWindow(), c);
    EXPECT_EQ(desktop.TopLevelWindows().front(), c);
}

TEST_F(SimDesktopTest, AMinimisedWindowIsNeitherRaisedNorActivated)
{
    const HWND game = desktop.AddWindow(Solid({0, 0, 10, 10}, kRed));
    const HWND child = desktop.AddChildWindow(game, Solid({0, 0, 5, 5}, kBlue));
    const HWND other = desktop.AddWindow(Solid({0, 0, 10, 10}, kGreen));
    ASSERT_TRUE(desktop.SetForegroundWindow(other));
    // Minimising keeps the window in the stacking list. The order stays {other, game}, and a raise
    // that wrongly succeeded would turn it round.
    ASSERT_TRUE(desktop.SetMinimized(game, true));

    // The child is not minimised itself; it is refused because raising and activating act on its
    // top-level window.
    for (const HWND target : {game, child}) {
        EXPECT_FALSE(desktop.BringWindowToTop(target));
        EXPECT_FALSE(desktop.SetForegroundWindow(target));
    }
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<HWND>{other, game}));
    EXPECT_EQ(desktop.ForegroundWindow(), other);
    EXPECT_TRUE(desktop.IsIconic(game));
}

TEST_F(SimDesktopTest, CaptureComposesWindowsBottomToTopWithBlackOffScreen)
{
    desktop.AddWindow(Solid({10, 10, 50, 50}, kRed));
    desktop.AddWindow(Solid({30, 30, 70, 70}, kBlue));     // covers part of the red one
    desktop.AddWindow(Solid({90, 70, 130, 110}, kGreen));  // reaches past the bottom-right corner
    // This window and the minimised one cover the whole screen in black and lie on top, so if
    // either were drawn, the coloured points below would fail.
    const HWND hidden = desktop.AddWindow(Solid({0, 0, 100, 80}, kBlack));
    desktop.ShowWindow(hidden, false);
    const HWND minimized = desktop.AddWindow(Solid({0, 0, 100, 80}, kBlack));
    desktop.SetMinimized(minimized, true);

    // Reaches ten pixels past the screen on each side: 110 - (-10) = 120 columns and 90 - (-10) =
    // 100 rows.
    const RECT captured{-10, -10, 110, 90};
    Image capture;
    ASSERT_TRUE(desktop.Capture(captured, capture));
    ASSERT_EQ(capture.width, 120);
    ASSERT_EQ(capture.height, 100);

    // clang-format off
    const struct {
        // The points sit in pairs on both sides of an edge. For example, (69, 69) is the last blue
        // pixel of the window ending at 70, and (70, 70) is already desktop.
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{5, 5}, kDesk},     {{10, 10}, kRed},    {{29, 29}, kRed},      {{30, 30}, kBlue},  {{49, 49}, kBlue},
        {{69, 69}, kBlue},   {{70, 70}, kDesk},   {{89, 75}, kDesk},     {{90, 70}, kGreen}, {{99, 79}, kGreen},
        {{100, 79}, kBlack}, {{99, 80}, kBlack},  {{-1, 0}, kBlack},     {{0, -1}, kBlack},  {{-10, -10}, kBlack},
        {{0, 0}, kDesk},     {{109, 89}, kBlack},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenAt(capture, captured, c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(SimDesktopTest, PainterDrawsInWindowCoordinatesAndChildrenClipToParentClient)
{
    SimWindowParams parent = Solid({-5, 20, 35, 60}, kRed);  // partly left of the screen
    parent.clientInsets = RECT{2, 4, 2, 2};
    // The canvas covers the whole window, frame included. The window is 40 by 40, so the last
    // pixel (39, 39) lands at screen (34, 59), outside the client area that ends at (33, 58).
    parent.painter = [](Image& canvas) {
        canvas.At(0, 0) = PixelFromColor(kGreen);
        canvas.At(canvas.width - 1, canvas.height - 1) = PixelFromColor(kGreen);
    };
    const HWND top = desktop.AddWindow(parent);
    // Client origin (-3, 24); the child spans screen (27, 34)..(47, 44) but the client ends at x 33.
    desktop.AddChildWindow(top, Solid({30, 10, 50, 20}, kBlue));

    const RECT captured{0, 0, 100, 80};
    Image capture;
    ASSERT_TRUE(desktop.Capture(captured, capture));
    // clang-format off
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{0, 20}, kRed},   // the painted corner at (-5, 20) is off the screen
        {{34, 59}, kGreen}, {{33, 58}, kRed},   {{27, 34}, kBlue},
        {{32, 43}, kBlue},  {{33, 40}, kRed},   // right frame of the parent clips the child
        {{36, 40}, kDesk},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenAt(capture, captured, c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(SimDesktopTest, AFixedPictureShowsInsteadOfThePainterAndOnlyAtItsOwnSize)
{
    // 20 by 10 pixels, exactly the size of the first window below. The pixel count must equal
    // width times height, here 200.
    auto picture = std::make_shared<Image>(Image{20, 10, std::vector<std::uint32_t>(200, PixelFromColor(kBlue))});
    // The last pixel of the picture belongs at screen (29, 19), which shows that the picture
    // starts at the window's top left corner.
    picture->At(19, 9) = PixelFromColor(kGreen);
    SimWindowParams shown = Solid({10, 10, 30, 20}, kRed);
    shown.painter = [](Image& canvas) { canvas.At(0, 0) = PixelFromColor(kBlack); };
    shown.picture = picture;
    desktop.AddWindow(shown);
    // This window is 10 by 10, so the 20 by 10 picture does not fit. It is neither cropped nor
    // replaced by the red background: the desktop shows through.
    SimWindowParams wrongSize = Solid({50, 50, 60, 60}, kRed);
    wrongSize.picture = picture;
    desktop.AddWindow(wrongSize);

    const RECT captured{25, 15, 55, 55};  // the lower right of the first window, a corner of the second
    Image capture;
    ASSERT_TRUE(desktop.Capture(captured, capture));
    const struct {
        POINT point;
        COLORREF expected;
    } cases[] = {
        {{25, 15}, kBlue}, {{29, 19}, kGreen}, {{30, 19}, kDesk}, {{50, 50}, kDesk}, {{54, 54}, kDesk},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenAt(capture, captured, c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
}

TEST_F(SimDesktopTest, CaptureFailsForAnEmptyRectangleOrAnUnreadableDisplay)
{
    // Starts with old content, so that a failure which leaves the previous picture in place is
    // noticed.
    Image capture{2, 2, std::vector<std::uint32_t>(4, 7)};
    // The width is 5 - 5 = 0; one empty dimension is enough to refuse the capture, although the
    // height is 4.
    EXPECT_FALSE(desktop.Capture(RECT{5, 5, 5, 9}, capture));
    EXPECT_TRUE(capture.Empty());
    EXPECT_TRUE(capture.pixels.empty());

    desktop.SetCaptureFails(true);
    // Filled again because the failure before has emptied it.
    capture = Image{2, 2, std::vector<std::uint32_t>(4, 7)};
    EXPECT_FALSE(desktop.Capture(RECT{0, 0, 4, 4}, capture));
    EXPECT_TRUE(capture.pixels.empty());

    desktop.SetCaptureFails(false);
    EXPECT_TRUE(desktop.Capture(RECT{0, 0, 4, 4}, capture));

    constexpr int kFar = std::numeric_limits<int>::max();
    // The width would be twice the largest int, which an int cannot hold, so the size has to be
    // judged without overflowing and before memory is requested.
    EXPECT_FALSE(desktop.Capture(RECT{-kFar, -kFar, kFar, kFar}, capture)) << "absurd sizes are refused";
    EXPECT_TRUE(capture.pixels.empty());
}

TEST_F(SimDesktopTest, TheCaptureHookRunsBeforeTheCaptureAndMayChangeTheScene)
{
    const HWND window = desktop.AddWindow(Solid({0, 0, 4, 4}, kRed));
    std::vector<RECT> asked;
    // The hook runs once per capture and receives the requested rectangle. Holding a non-recursive
    // lock while calling it would make the move inside hang.
    desktop.SetCaptureHook([&](const RECT& rect) {
        asked.push_back(rect);
        desktop.MoveWindow(window, RECT{4, 0, 8, 4});  // the desktop is free to call from here
    });
    const RECT area{0, 0, 8, 4};
    Image capture;
    ASSERT_TRUE(desktop.Capture(area, capture));
    EXPECT_EQ(asked, std::vector<RECT>{area});
    // The very capture that triggered the hook sees the moved window: x 1 is now bare and x 5 lies
    // in its new span 4..8.
    EXPECT_EQ(ScreenAt(capture, area, POINT{1, 1}), kDesk);
    EXPECT_EQ(ScreenAt(capture, area, POINT{5, 1}), kRed);

    // An empty function removes the hook, so the next capture adds nothing to the list.
    desktop.SetCaptureHook({});
    ASSERT_TRUE(desktop.Capture(area, capture));
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(SimDesktopTest, BrokenWindowsAndPaintersShowNothing)
{
    desktop.AddWindow(Solid({20, 20, 10, 30}, kRed));  // right of its right edge: no area
    SimWindowParams resizing = Solid({0, 0, 4, 4}, kRed);
    // The width now claims 100 columns while the buffer still holds 4 by 4 pixels. The canvas has
    // to be checked after the painter returns, or composing would read past the buffer.
    resizing.painter = [](Image& canvas) { canvas.width = 100; };
    desktop.AddWindow(resizing);
    SimWindowParams clearing = Solid({4, 0, 8, 4}, kRed);
    clearing.painter = [](Image& canvas) { canvas.pixels.clear(); };
    desktop.AddWindow(clearing);

    Image capture;
    ASSERT_TRUE(desktop.Capture(RECT{0, 0, 30, 30}, capture));
    // The first two points lie in the resized window and the third in the cleared one. (15, 25) is
    // where the first window would be if its left and right edges were swapped.
    for (const POINT point : {POINT{0, 0}, POINT{3, 3}, POINT{5, 1}, POINT{15, 25}}) {
        EXPECT_EQ(ColorFromPixel(capture.At(point.x, point.y)), kDesk) << point.x << "," << point.y;
    }
}

TEST_F(SimDesktopTest, WindowFromPointFindsTheDeepestShownWindow)
{
    const HWND back = desktop.AddWindow(Solid({0, 0, 100, 80}, kRed));
    SimWindowParams framed = Solid({10, 10, 60, 60}, kBlue);
    // Moves the client origin to (15, 15), from which the children's screen positions follow: the
    // grandchild starts at 15 + 0 + 10 = 25.
    framed.clientInsets = RECT{5, 5, 5, 5};
    const HWND front = desktop.AddWindow(framed);
    const HWND child = desktop.AddChildWindow(front, Solid({0, 0, 30, 30}, kGreen));        // screen 15..45
    const HWND grandchild = desktop.AddChildWindow(child, Solid({10, 10, 20, 20}, kRed));   // screen 25..35
    const HWND hiddenChild = desktop.AddChildWindow(front, Solid({30, 30, 40, 40}, kRed));  // screen 45..55
    desktop.ShowWindow(hiddenChild, false);
    const HWND minimizedTop = desktop.AddWindow(Solid({70, 0, 100, 30}, kGreen));
    desktop.SetMinimized(minimizedTop, true);
    const HWND hiddenTop = desktop.AddWindow(Solid({0, 60, 30, 80}, kGreen));
    desktop.ShowWindow(hiddenTop, false);

    // clang-format off
    const struct {
        // (34, 34) is the grandchild's last pixel, so (35, 35) falls back to the child around it.
        POINT point;
        HWND expected;
    } cases[] = {
        {{12, 12}, front},      // the frame, outside the client area
        {{16, 16}, child},      {{25, 25}, grandchild}, {{34, 34}, grandchild}, {{35, 35}, child},
        {{50, 50}, front},      // the hidden child is skipped
        {{75, 10}, back},       // the minimised window is skipped
        {{10, 70}, back},       // the hidden window is skipped
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(desktop.WindowFromPoint(c.point), c.expected) << "at " << c.point.x << "," << c.point.y;
    }
    desktop.DestroyWindow(back);
    // The minimised window still covers this point but does not count, so the answer is the
    // desktop window and not kNoWindow.
    EXPECT_EQ(desktop.WindowFromPoint(POINT{75, 10}), desktop.DesktopWindow());
}

TEST_F(SimDesktopTest, ReportsGeometryTitlesAndFamily)
{
    SimWindowParams params = Solid({100, 50, 300, 250}, kRed, "Table");
    params.className = "PracticeTable";
    // In the order left, top, right, bottom. The client area becomes 100 + 4 = 104, 50 + 30 = 80,
    // 300 - 4 = 296 and 250 - 4 = 246.
    params.clientInsets = RECT{4, 30, 4, 4};
    const HWND top = desktop.AddWindow(params);
    const HWND child = desktop.AddChildWindow(top, Solid({10, 20, 60, 40}, kBlue, "Pane"));
    const HWND grandchild = desktop.AddChildWindow(child, Solid({1, 1, 2, 2}, kBlue));
    const HWND secondChild = desktop.AddChildWindow(top, Solid({0, 0, 5, 5}, kBlue));

    EXPECT_EQ(desktop.WindowTitle(top), "Table");
    EXPECT_EQ(desktop.ClassName(top), "PracticeTable");
    EXPECT_EQ(desktop.WindowRect(top), (RECT{100, 50, 300, 250}));
    EXPECT_EQ(desktop.ClientRect(top), (RECT{104, 80, 296, 246}));
    // The child's own (10, 20) is added to the client origin (104, 80), giving (114, 100); its
    // size stays 50 by 20.
    EXPECT_EQ(desktop.WindowRect(child), (RECT{114, 100, 164, 120}));
    EXPECT_EQ(desktop.Parent(top), desktop.DesktopWindow());
    EXPECT_EQ(desktop.Parent(child), top);
    EXPECT_EQ(desktop.Parent(desktop.DesktopWindow()), kNoWindow);
    // Siblings come topmost first, and a window's own descendants follow it directly, before its
    // next sibling.
    EXPECT_EQ(desktop.DescendantWindows(top), (std::vector<HWND>{secondChild, child, grandchild}));

    ASSERT_TRUE(desktop.MoveWindow(top, RECT{0, 0, 200, 200}));
    // Positions are derived from the parent: the new client origin (4, 30) plus (10, 20) gives
    // (14, 50).
    EXPECT_EQ(desktop.WindowRect(child), (RECT{14, 50, 64, 70})) << "children move with their parent";
    EXPECT_EQ(desktop.WindowRect(grandchild), (RECT{15, 51, 16, 52}));

    EXPECT_TRUE(desktop.IsWindowVisible(grandchild));
    desktop.ShowWindow(child, false);
    EXPECT_FALSE(desktop.IsWindowVisible(grandchild)) << "a hidden parent hides its children";
    desktop.SetMinimized(top, true);
    EXPECT_TRUE(desktop.IsIconic(top));
    // Visibility and the minimised state are separate, so code that wants to know whether a window
    // is really on view has to ask for both.
    EXPECT_TRUE(desktop.IsWindowVisible(top)) << "a minimised window keeps its visible flag";
}

TEST_F(SimDesktopTest, GoneWindowsAnswerNothing)
{
    const HWND top = desktop.AddWindow(Solid({0, 0, 50, 50}, kRed, "Gone"));
    const HWND child = desktop.AddChildWindow(top, Solid({0, 0, 5, 5}, kRed, "Child"));
    const HWND other = desktop.AddWindow(Solid({0, 0, 10, 10}, kBlue));
    // Minimised from the start, so that no candidate for activation is left once `remaining` is
    // minimised at the end.
    desktop.SetMinimized(other, true);
    const HWND remaining = desktop.AddWindow(Solid({0, 0, 10, 10}, kBlue));
    desktop.BringWindowToTop(top);
    // The window has to be in the foreground when it is destroyed, or there would be no activation
    // to pass on.
    desktop.SetForegroundWindow(top);

    ASSERT_TRUE(desktop.DestroyWindow(top));
    EXPECT_EQ(desktop.ForegroundWindow(), remaining) << "the top-most shown window takes over";
    // Destroying the parent has destroyed the child too, so both handles must behave alike.
    for (const HWND gone : {top, child}) {
        EXPECT_FALSE(desktop.IsWindow(gone));
        EXPECT_FALSE(desktop.IsWindowVisible(gone));
        EXPECT_FALSE(desktop.IsIconic(gone));
        EXPECT_EQ(desktop.WindowTitle(gone), "");
        EXPECT_EQ(desktop.ClassName(gone), "");
        // No value, as opposed to an empty rectangle, which a living window may have.
        EXPECT_EQ(desktop.WindowRect(gone), std::nullopt);
        EXPECT_EQ(desktop.ClientRect(gone), std::nullopt);
        EXPECT_EQ(desktop.Parent(gone), kNoWindow);
        EXPECT_TRUE(desktop.DescendantWindows(gone).empty());
        EXPECT_FALSE(desktop.BringWindowToTop(gone));
        EXPECT_FALSE(desktop.SetForegroundWindow(gone));
        EXPECT_FALSE(desktop.MoveWindow(gone, RECT{0, 0, 1, 1}));
        EXPECT_FALSE(desktop.ShowWindow(gone, true));
        EXPECT_FALSE(desktop.SetTitle(gone, "x"));
        EXPECT_FALSE(desktop.DestroyWindow(gone));
        EXPECT_EQ(desktop.AddChildWindow(gone, Solid({0, 0, 1, 1}, kRed)), kNoWindow);
    }
    EXPECT_EQ(desktop.TopLevelWindows(), (std::vector<HWND>{remaining, other}));
    EXPECT_TRUE(desktop.IsWindow(desktop.DesktopWindow()));

    // Minimising the foreground window gives up its activation as well.
    desktop.SetMinimized(remaining, true);
    EXPECT_EQ(desktop.ForegroundWindow(), kNoWindow) << "no shown window is left";
}

TEST_F(SimDesktopTest, PaintersMayCallBackIntoTheDesktop)
{
    SimWindowParams params = Solid({0, 0, 10, 10}, kRed);
    // Captured by reference because the handle is known only after the window is added; the
    // painter reads it later, during the capture.
    HWND self = kNoWindow;
    params.painter = [&](Image& canvas) {
        // A failed query gives an empty rectangle of width 0 and paints black, so green proves
        // that the desktop answered while it was composing.
        const RECT rect = desktop.WindowRect(self).value_or(RECT{});
        canvas.At(0, 0) = PixelFromColor(rect.Width() == 10 ? kGreen : kBlack);
    };
    self = desktop.AddWindow(params);
    Image capture;
    ASSERT_TRUE(desktop.Capture(RECT{0, 0, 1, 1}, capture));
    EXPECT_EQ(ColorFromPixel(capture.At(0, 0)), kGreen);
}

TEST_F(SimDesktopTest, ReportsTheScreenSettings)
{
    // A desktop of its own, because the fixture has already changed the screen size.
    SimDesktop fresh;
    EXPECT_EQ(fresh.ScreenSize(), (SIZE{1920, 1080}));
    EXPECT_EQ(fresh.BitsPerPixel(), 32);
    fresh.SetBitsPerPixel(16);
    EXPECT_EQ(fresh.BitsPerPixel(), 16);
    // One zero dimension refuses the whole size; the height of 10 is not taken over either.
    fresh.SetScreenSize(SIZE{0, 10});
    EXPECT_EQ(fresh.ScreenSize(), (SIZE{1920, 1080})) << "an empty screen size is refused";
}

}  // namespace
}  // namespace platform
