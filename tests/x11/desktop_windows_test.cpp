/*
 * Checks what a desktop says about windows: their order, titles, classes, rectangles, parentage,
 * visibility and minimised state. The tests build windows through the fixture's own client
 * connection, then compare the desktop's answers with what that client set up or measured. Several
 * expectations depend on HarnessRunsWindowManager(), because a manager draws frames and keeps the
 * window states, while without one a window sits exactly where it was asked to be.
 */
#include "desktop_fixture.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace platform::x11::testing {
namespace {

bool Contains(const std::vector<HWND>& windows, Window window)
{
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

using DesktopWindowsTest = DesktopTest;

TEST_F(DesktopWindowsTest, RunsInTheModeTheHarnessChose)
{
    EXPECT_EQ(client.WindowManagerRunning(), HarnessRunsWindowManager());
    EXPECT_EQ(desktop().Capabilities().windowManagerHints, HarnessRunsWindowManager());
    EXPECT_TRUE(desktop().Capabilities().sharedMemoryCapture);
    EXPECT_EQ(desktop().StatusText().find("no MIT-SHM"), std::string::npos);
    // This has to come before the Capture below: the method is empty until a first capture has
    // been made.
    EXPECT_EQ(desktop().LastCaptureMethod(), std::nullopt);
    Image image;
    ASSERT_TRUE(desktop().Capture(RECT{0, 0, 410, 390}, image));
    EXPECT_EQ(desktop().LastCaptureMethod(), CaptureMethod::kSharedMemory);
}

TEST_F(DesktopWindowsTest, NewWindowIsTheTopMostApplicationWindowWithItsTitleAndClass)
{
    // The older window gives the order something to prove: with just one window, front() would be
    // right even if the list ran from the bottom up.
    client.CreateWindow({.utf8Title = "Older window"});
    const Window table =
        client.CreateWindow({.utf8Title = "Euchre \xE2\x99\xA0 practice", .className = "PracticeTable"});

    const std::vector<HWND> windows = desktop().TopLevelWindows();
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front(), table);
    EXPECT_EQ(desktop().WindowTitle(table), "Euchre \xE2\x99\xA0 practice");
    EXPECT_EQ(desktop().ClassName(table), "PracticeTable");
    EXPECT_TRUE(desktop().IsWindow(table));
    EXPECT_TRUE(desktop().IsWindowVisible(table));
    EXPECT_FALSE(desktop().IsIconic(table));
    // A manager may put the window inside a frame window of its own, yet the parent must still
    // read as the desktop. The desktop itself has no parent, so a walk up the tree ends at
    // kNoWindow.
    EXPECT_EQ(desktop().Parent(table), desktop().DesktopWindow());
    EXPECT_EQ(desktop().Parent(desktop().DesktopWindow()), kNoWindow);
}

TEST_F(DesktopWindowsTest, TitleAndClassComeFromTheBestPropertyThere)
{
    struct Case {
        const char* name;
        NewWindow window;
        std::string title;
        std::string className;
    };
    // Titles are expected in UTF-8 whichever property they come from. The single ISO 8859-1 byte
    // E9 must therefore come back as the two bytes C3 A9. The first case sets no class, so
    // "EuchreTest" is what NewWindow supplies by default, and an empty class has to be asked for
    // explicitly.
    const Case cases[] = {
        {"UTF-8 name wins over WM_NAME",
         {.utf8Title = "Caf\xC3\xA9 UTF", .latin1Name = "Latin"},
         "Caf\xC3\xA9 UTF",
         "EuchreTest"},
        {"WM_NAME in ISO 8859-1", {.latin1Name = "Caf\xE9", .className = "Browser"}, "Caf\xC3\xA9", "Browser"},
        {"no name, no class", {.className = ""}, "", ""},
    };
    for (const Case& c : cases) {
        const Window window = client.CreateWindow(c.window);
        EXPECT_EQ(desktop().WindowTitle(window), c.title) << c.name;
        EXPECT_EQ(desktop().ClassName(window), c.className) << c.name;
    }
}

TEST_F(DesktopWindowsTest, OnlyMappedNormalApplicationWindowsAreListed)
{
    struct Case {
        const char* name;
        NewWindow window;
        bool listed;
    };
    // A window without a type counts as normal. The type property is a list in order of
    // preference, so an unrecognised entry is passed over and the normal type after it decides.
    // Override-redirect windows stay out although they are mapped, because window managers do not
    // manage them.
    const Case cases[] = {
        {"no window type", {.utf8Title = "plain"}, true},
        {"normal type", {.utf8Title = "normal", .windowTypes = {"_NET_WM_WINDOW_TYPE_NORMAL"}}, true},
        {"a foreign type before normal",
         {.utf8Title = "foreign", .windowTypes = {"_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_NET_WM_WINDOW_TYPE_NORMAL"}},
         true},
        {"dock", {.utf8Title = "dock", .windowTypes = {"_NET_WM_WINDOW_TYPE_DOCK"}}, false},
        {"dialog", {.utf8Title = "dialog", .windowTypes = {"_NET_WM_WINDOW_TYPE_DIALOG"}}, false},
        {"override-redirect popup", {.utf8Title = "popup", .overrideRedirect = true}, false},
        {"never mapped", {.utf8Title = "unmapped", .map = false}, false},
    };
    for (const Case& c : cases) {
        const Window window = client.CreateWindow(c.window);
        // Looks for the id anywhere in the list, since windows of earlier cases are still open and
        // may be listed too.
        EXPECT_EQ(Contains(desktop().TopLevelWindows(), window), c.listed) << c.name;
    }
}

TEST_F(DesktopWindowsTest, RectanglesIncludeTheFrameTheWindowManagerDrew)
{
    const Window window = client.CreateWindow({.utf8Title = "framed", .rect = RECT{300, 200, 800, 650}});
    const RECT inside = client.InsideRect(window);

    EXPECT_EQ(desktop().ClientRect(window), inside);
    EXPECT_EQ(desktop().WindowRect(window), client.FrameRect(window));
    if (HarnessRunsWindowManager()) {
        // The extents run left, right, top, bottom but a RECT runs left, top, right, bottom, hence
        // the indices 0, 2, 1, 3 below. With extents {1, 1, 20, 5}, an inside of {300, 200, 800,
        // 650} gives an outer rectangle of {299, 180, 801, 655}.
        const std::vector<long> extents = client.FrameExtents(window);  // left, right, top, bottom
        // Must stop the test on a mismatch, because the lines below index all four entries.
        ASSERT_EQ(extents.size(), 4u);
        EXPECT_GT(extents[2], 0) << "a title bar";
        EXPECT_EQ(desktop().WindowRect(window),
                  (RECT{inside.left - static_cast<int>(extents[0]), inside.top - static_cast<int>(extents[2]),
                        inside.right + static_cast<int>(extents[1]), inside.bottom + static_cast<int>(extents[3])}));
    } else {
        EXPECT_EQ(desktop().WindowRect(window), (RECT{300, 200, 800, 650}));
        EXPECT_EQ(inside, (RECT{300, 200, 800, 650}));
    }
}

// A browser that draws its own frame keeps invisible margins (for a shadow) around it inside
// its X window and names them: without a frame of the window manager the window is its visible
// part; with one, the manager's frame is the outer edge. The client area never has the margins.
TEST_F(DesktopWindowsTest, RectanglesLeaveOutTheInvisibleMarginsOfAWindowThatDrawsItsOwnFrame)
{
    const std::vector<long> margins{4, 4, 0, 4};  // left, right, top, bottom
    for (const bool decorated : {false, true}) {
        SCOPED_TRACE(decorated ? "decorated" : "undecorated");
        const Window window = client.CreateWindow({.utf8Title = "own frame",
                                                   .rect = RECT{300, 200, 800, 650},
                                                   .gtkFrameExtents = margins,
                                                   .decorated = decorated});
        const RECT inside = client.InsideRect(window);
        // The top margin is 0, so the top edge does not move. An inside of {300, 200, 800, 650}
        // leaves {304, 200, 796, 646}.
        const RECT visible{inside.left + 4, inside.top, inside.right - 4, inside.bottom - 4};
        EXPECT_EQ(desktop().ClientRect(window), visible);

        const std::vector<long> frame = client.FrameExtents(window);
        // An empty list of extents, or one of zeros, means no frame.
        const bool framed = std::any_of(frame.begin(), frame.end(), [](long width) { return width > 0; });
        if (!HarnessRunsWindowManager()) {
            EXPECT_FALSE(framed);
            EXPECT_EQ(visible, (RECT{304, 200, 796, 646}));
        } else if (decorated) {
            EXPECT_TRUE(framed);
        }
        // For an undecorated window under a manager nothing is asserted about the frame itself;
        // the expected rectangle follows whatever extents the manager reported.
        EXPECT_EQ(desktop().WindowRect(window), framed ? client.FrameRect(window) : visible);
        client.Destroy(window);
    }

    // Margins that leave nothing visible are no margins.
    const Window odd = client.CreateWindow(
        {.utf8Title = "odd margins", .rect = RECT{300, 200, 800, 650}, .gtkFrameExtents = {300, 300, 0, 0}});
    // Left and right margins of 300 each add up to 600, more than the window's width of 500, so
    // they are disregarded and the whole inside is the client area.
    EXPECT_EQ(desktop().ClientRect(odd), client.InsideRect(odd));
}

TEST_F(DesktopWindowsTest, AGoneWindowAnswersAsNoWindow)
{
    const Window window = client.CreateWindow({.utf8Title = "short-lived"});
    client.Destroy(window);

    EXPECT_FALSE(desktop().IsWindow(window));
    EXPECT_FALSE(desktop().IsWindowVisible(window));
    EXPECT_EQ(desktop().WindowRect(window), std::nullopt);
    EXPECT_EQ(desktop().ClientRect(window), std::nullopt);
    EXPECT_EQ(desktop().WindowTitle(window), "");
    EXPECT_EQ(desktop().Parent(window), kNoWindow);
    EXPECT_TRUE(desktop().DescendantWindows(window).empty());
    EXPECT_FALSE(Contains(desktop().TopLevelWindows(), window));
    // Zero is no window, and 0x100000000 does not fit the 32 bits of an X id: cut down to 32 bits
    // it would become 0, so such a handle must be refused and not shortened into another one.
    for (const HWND bogus : {HWND{0}, HWND{0x1FFFFFFF}, HWND{0x100000000ULL}}) {
        EXPECT_FALSE(desktop().IsWindow(bogus)) << bogus;
        EXPECT_EQ(desktop().WindowRect(bogus), std::nullopt) << bogus;
    }
}

TEST_F(DesktopWindowsTest, ChildWindowsHangBelowTheirTopLevelWindow)
{
    const Window top = client.CreateWindow({.utf8Title = "with children", .rect = RECT{200, 200, 600, 500}});
    const Window child = client.CreateChild(top, RECT{20, 30, 220, 180}, 0x0000FF);
    const Window grandchild = client.CreateChild(child, RECT{10, 10, 60, 40}, 0xFF0000);
    const Window sibling = client.CreateChild(top, RECT{250, 30, 300, 80}, 0xFFFF00);

    // Siblings come top-most first. X places a new window above its siblings, so the one created
    // last leads, and the grandchild follows its parent.
    EXPECT_EQ(desktop().DescendantWindows(top), (std::vector<HWND>{sibling, child, grandchild}));
    EXPECT_EQ(desktop().Parent(grandchild), child);
    EXPECT_EQ(desktop().Parent(child), top);
    // Child rectangles are relative to their parent: the grandchild starts at 20 + 10, 30 + 10 =
    // (30, 40) inside the top window and, being 50 by 30, ends at (80, 70).
    EXPECT_EQ(desktop().WindowRect(grandchild), (RECT{PointIn(top, {30, 40}).x, PointIn(top, {30, 40}).y,
                                                      PointIn(top, {80, 70}).x, PointIn(top, {80, 70}).y}));
    // A child's border belongs to its window rectangle and not to its client area.
    constexpr int kBorderPx = 3;
    // X positions a window by the outer corner of its border, so that corner stays put while the
    // inside shifts by 3 both ways. The outer size grows from 50 by 30 to 56 by 36.
    XSetWindowBorderWidth(client.display(), grandchild, kBorderPx);
    // The desktop reads over another connection, so the buffered change must have reached the
    // server before it is asked.
    XSync(client.display(), False);
    const POINT corner = PointIn(top, {30, 40});
    EXPECT_EQ(desktop().WindowRect(grandchild),
              (RECT{corner.x, corner.y, corner.x + 50 + 2 * kBorderPx, corner.y + 30 + 2 * kBorderPx}));
    EXPECT_EQ(desktop().ClientRect(grandchild),
              (RECT{corner.x + kBorderPx, corner.y + kBorderPx, corner.x + kBorderPx + 50, corner.y + kBorderPx + 30}));
    EXPECT_FALSE(Contains(desktop().TopLevelWindows(), child));
}

TEST_F(DesktopWindowsTest, WindowFromPointFindsTheDeepestVisibleWindow)
{
    const Window below = client.CreateWindow({.utf8Title = "below", .rect = RECT{100, 100, 500, 400}});
    const Window top = client.CreateWindow({.utf8Title = "top", .rect = RECT{300, 250, 700, 600}});
    const Window child = client.CreateChild(top, RECT{100, 100, 200, 200}, 0x0000FF);
    const Window grandchild = client.CreateChild(child, RECT{10, 10, 30, 30}, 0xFF0000);

    struct Case {
        const char* name;
        POINT point;
        HWND expected;
    };
    // The grandchild covers 110 up to but not including 130 in the top window's coordinates, 100
    // for the child plus 10 to 30 within it. So 129 is its last pixel and 130 already belongs to
    // the child, which reaches to 200.
    const Case cases[] = {
        {"uncovered part of the lower window", PointIn(below, {5, 5}), below},
        {"where the top window covers it", PointIn(top, {5, 5}), top},
        {"inside a child", PointIn(top, {150, 150}), child},
        {"inside a grandchild", PointIn(top, {115, 115}), grandchild},
        {"last pixel of the grandchild", PointIn(top, {129, 129}), grandchild},
        {"first pixel after it", PointIn(top, {130, 130}), child},
        {"nothing there", POINT{1900, 1060}, desktop().DesktopWindow()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop().WindowFromPoint(c.point), c.expected) << c.name;
    }
    if (HarnessRunsWindowManager()) {
        const RECT outer = *desktop().WindowRect(top);
        // The point lies in the manager's frame, above the client area, and must still be answered
        // with the application's window and not with the frame.
        EXPECT_EQ(desktop().WindowFromPoint(POINT{outer.left + 40, outer.top + 2}), top) << "title bar";
    }
}

TEST_F(DesktopWindowsTest, MinimisedWindowsAreIconicAndStillVisible)
{
    const Window window = client.CreateWindow({.utf8Title = "to minimise"});
    if (HarnessRunsWindowManager()) {
        // This just sends the manager a request, which it carries out in its own time, so the
        // result has to be waited for.
        XIconifyWindow(client.display(), window, DefaultScreen(client.display()));
        ASSERT_TRUE(client.WaitUntil([&] { return desktop().IsIconic(window); }));
        // Minimised and visible are separate answers, as in the Windows API: a minimised window
        // still counts as visible.
        EXPECT_TRUE(desktop().IsWindowVisible(window));
        return;
    }
    // Without a manager, the states a manager would set are written directly.
    struct Case {
        const char* name;
        std::vector<long> wmState;
        std::vector<std::string> netWmState;
        bool iconic;
    };
    // The first number of WM_STATE is the ICCCM state, 3 for iconic and 1 for normal; the second
    // is the icon window, 0 for none. Either property alone must be enough to make a window
    // iconic, so no case sets both.
    const Case cases[] = {
        {"WM_STATE iconic", {3, 0}, {}, true},
        {"WM_STATE normal", {1, 0}, {}, false},
        {"hidden", {}, {"_NET_WM_STATE_HIDDEN"}, true},
        {"other states", {}, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY"}, false},
    };
    for (const Case& c : cases) {
        // The cases share one window, so both properties are cleared first; otherwise the iconic
        // WM_STATE of the first case would still be there when a later one expects false.
        XDeleteProperty(client.display(), window, client.Intern("WM_STATE"));
        XDeleteProperty(client.display(), window, client.Intern("_NET_WM_STATE"));
        if (!c.wmState.empty()) {
            client.SetLongProperty(window, "WM_STATE", client.Intern("WM_STATE"), c.wmState);
        }
        if (!c.netWmState.empty()) {
            client.SetAtomListProperty(window, "_NET_WM_STATE", c.netWmState);
        }
        XSync(client.display(), False);
        EXPECT_EQ(desktop().IsIconic(window), c.iconic) << c.name;
    }
}

}  // namespace
}  // namespace platform::x11::testing
