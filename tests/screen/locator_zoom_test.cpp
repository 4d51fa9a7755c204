/*
 * Checks when a search sends Ctrl+0 to reset a browser's zoom. A search that takes a new game
 * window arms the reset, and a later one settles it once 3000 ms have passed, the window is in
 * front and the left mouse button is up. A browser then gets the keys, while another kind of
 * window uses up the reset without them. The tests change the fake clock or the simulated desktop
 * and call Locate after each change, because it is the search that acts.
 */
#include "screen/game_screen.h"

#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using locator_test::GameWindowParams;
using locator_test::LocatorTest;
using platform::InputEvent;
using platform::KeyInput;

// Ctrl goes down first and comes up last, so that the 0 arrives as Ctrl+0. The tests compare the
// whole input log with this list, so a second reset or a stray event fails them.
const std::vector<InputEvent> kCtrlZero = {
    KeyInput{platform::VK_CONTROL, false},
    KeyInput{platform::VK_0, false},
    KeyInput{platform::VK_0, true},
    KeyInput{platform::VK_CONTROL, true},
};

constexpr RECT kGameRect{100, 50, 1100, 800};

class ZoomTest : public LocatorTest {
protected:
    // A game window of that class in front, which the first search takes and arms the reset for.
    HWND BrowserInFrontSearchedOnce(const char* className = "Chrome_WidgetWin_1")
    {
        const HWND browser = AddGameWindow(kGameRect, {}, className);
        sim.SetForegroundWindow(browser);
        gameScreen.Locate();
        EXPECT_TRUE(gameScreen.IsZoomResetPending());
        return browser;
    }
};

struct ZoomCase {
    const char* name;
    const char* className;
    bool inFront;
    DWORD elapsedMs;  // from the change of game window to the search
    bool keys;        // Ctrl+0 sent
    bool pending;     // the reset still due afterwards
};

class ZoomResetTest : public LocatorTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomResetTest, ResetsABrowserInFrontThreeSecondsAfterTheChange)
{
    const HWND game = AddGameWindow(kGameRect, {}, GetParam().className);
    gameScreen.Locate();
    EXPECT_TRUE(gameScreen.IsZoomResetPending()) << "armed by the first game window";
    clock.Advance(GetParam().elapsedMs);
    if (GetParam().inFront) sim.SetForegroundWindow(game);

    gameScreen.Locate();
    EXPECT_EQ(sim.InputLog(), GetParam().keys ? kCtrlZero : std::vector<InputEvent>{});
    EXPECT_EQ(gameScreen.IsZoomResetPending(), GetParam().pending);
}

// 2999 and 3000 ms pin the limit as inclusive. A window in front that is no browser clears the
// reset without keys; one behind leaves it due, browser or not.
INSTANTIATE_TEST_SUITE_P(
    Windows, ZoomResetTest,
    ::testing::Values(ZoomCase{"ChromeInFrontAfterFiveSeconds", "Chrome_WidgetWin_1", true, 5000, true, false},
                      ZoomCase{"ChromeInFrontAfterThreeSeconds", "Chrome_WidgetWin_1", true, 3000, true, false},
                      ZoomCase{"ChromeInFrontTooSoon", "Chrome_WidgetWin_1", true, 2999, false, true},
                      ZoomCase{"ChromeBehind", "Chrome_WidgetWin_1", false, 5000, false, true},
                      ZoomCase{"ExplorerFrame", "IEFrame", true, 5000, true, false},
                      ZoomCase{"MozillaFrame", "MozillaWindowClass", true, 5000, true, false},
                      ZoomCase{"ChromiumOnX11", "Chromium", true, 5000, true, false},
                      ZoomCase{"ChromeOnX11", "Google-chrome", true, 5000, true, false},
                      ZoomCase{"FirefoxOnX11", "firefox", true, 5000, true, false},
                      ZoomCase{"FirefoxEsrOnX11", "firefox-esr", true, 5000, true, false},
                      ZoomCase{"OtherWindowSpendsTheReset", "GameFrame", true, 5000, false, false},
                      ZoomCase{"ClassNamesAreCaseSensitive", "chrome_widgetwin_1", true, 5000, false, false},
                      ZoomCase{"OtherWindowBehindKeepsItDue", "GameFrame", false, 5000, false, true},
                      ZoomCase{"FrameWithoutEdge", "ApplicationFrameWindow", true, 5000, false, false}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return info.param.name; });

TEST_F(ZoomTest, AnApplicationFrameHoldingEdgeIsABrowser)
{
    const HWND game = BrowserInFrontSearchedOnce("ApplicationFrameWindow");
    const HWND host = sim.AddChildWindow(game, GameWindowParams(RECT{0, 0, 900, 700}, {}, "Host", "Host"));
    // The Edge window lies two levels below the frame, so a look at the direct children alone
    // would miss it. It is also added after the search that armed the reset, so the frame has to
    // be judged by a later one.
    sim.AddChildWindow(host,
                       GameWindowParams(RECT{0, 0, 400, 300}, {}, "Chrome_WidgetWin_0", "New tab - MICROSOFT EDGE"));
    clock.Advance(3000);
    gameScreen.Locate();
    EXPECT_EQ(sim.InputLog(), kCtrlZero);
}

TEST_F(ZoomTest, ResetsOncePerChangeOfGameWindow)
{
    BrowserInFrontSearchedOnce();
    // The first pass sends the keys at 4000 ms; the other four must add nothing to the log.
    for (int search = 0; search < 5; ++search) {
        clock.Advance(4000);
        gameScreen.Locate();
    }
    EXPECT_EQ(sim.InputLog(), kCtrlZero);

    // A new game window arms it again.
    sim.ClearInputLog();
    const HWND second = AddGameWindow(RECT{0, 0, 800, 600}, {}, "MozillaWindowClass");
    sim.SetForegroundWindow(second);
    gameScreen.Locate();
    EXPECT_EQ(gameScreen.GetGameWindow(), second);
    EXPECT_TRUE(sim.InputLog().empty());
    // The first wait makes the new window's reset due; the second shows that it too is sent once.
    clock.Advance(3000);
    gameScreen.Locate();
    clock.Advance(3000);
    gameScreen.Locate();
    EXPECT_EQ(sim.InputLog(), kCtrlZero);
}

TEST_F(ZoomTest, TheDelaySurvivesTheWrapOfTheTickCount)
{
    // Set before the first search, since the delay counts from there. 0xFFFFFF00 is 256 ticks
    // short of the wrap, so 2999 ms later the count reads 2743, and the unsigned difference is
    // still 2999.
    clock.SetTickCount(0xFFFFFF00u);
    BrowserInFrontSearchedOnce();
    clock.Advance(2999);
    ASSERT_LT(clock.TickCount(), 0xFFFFFF00u) << "the count has wrapped";
    gameScreen.Locate();
    EXPECT_TRUE(sim.InputLog().empty());
    clock.Advance(1);
    gameScreen.Locate();
    EXPECT_EQ(sim.InputLog(), kCtrlZero);
}

TEST_F(ZoomTest, AHeldButtonPostponesTheReset)
{
    BrowserInFrontSearchedOnce();
    clock.Advance(5000);
    sim.SetKeyDown(platform::VK_LBUTTON, true);
    gameScreen.Locate();
    EXPECT_TRUE(sim.InputLog().empty());
    EXPECT_TRUE(gameScreen.IsZoomResetPending());
    // The clock does not move between the two searches, so the release alone lets the reset
    // through: postponing does not start the delay again.
    sim.SetKeyDown(platform::VK_LBUTTON, false);
    gameScreen.Locate();
    EXPECT_EQ(sim.InputLog(), kCtrlZero);
}

}  // namespace
