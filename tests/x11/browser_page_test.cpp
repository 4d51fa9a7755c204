// The practice table's web page in Chromium, as the program meets it: the page left zoomed in to
// 110 %, the table locator resets the browser's zoom once, finds the table, and then the browser
// shows the renderer's pixels one to one; nothing of the page around the table looks like an
// anchor picture of the locator.
#include "platform/clock.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_screen.h"
#include "screen/locator_anchors.h"
#include "screen/template_search.h"
#include "site/engine/practice_engine.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"
#include "site/web/frame_geometry.h"
#include "tests/site/web/felt_width.h"
#include "browser_page.h"
#include "desktop_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace platform::x11::testing {
namespace {

using namespace std::chrono_literals;

constexpr char kSeed[] = "1";
constexpr char kFrozenPaceMs[] = "3600000";  // the other seats never move during the test
constexpr int kFeltWidth = site::test::kFeltWidthAtFullSize;
constexpr auto kPollPeriod = 450ms;  // the program's poll of the table

int FeltWidth(const platform::Desktop& desktop, HWND window)
{
    const std::optional<RECT> inside = desktop.ClientRect(window);
    platform::Image shown;
    return inside && desktop.Capture(*inside, shown) ? site::test::FeltWidth(shown) : 0;
}

class BrowserPageTest : public DesktopTest {
protected:
    HWND WaitForBrowserWindow(const BrowserPage& page)
    {
        HWND found = kNoWindow;
        EXPECT_TRUE(client.WaitUntil(
            [&] {
                for (const HWND window : desktop().TopLevelWindows()) {
                    if (desktop().WindowTitle(window).find("Practice Table") != std::string::npos) found = window;
                }
                return found != kNoWindow && FeltWidth(desktop(), found) > 0;
            },
            30s))
            << page.ServerText();
        return found;
    }
};

TEST_F(BrowserPageTest, TheZoomResetBringsThePageToOneToOneAndTheLocatorFindsTheTable)
{
    const BrowserPage page(EUCHRE_PRACTICE_TABLE_WEB, {"--seed", kSeed, "--pace-ms", kFrozenPaceMs, "--box-rate", "0"});
    ASSERT_TRUE(page.Started()) << page.ServerText();
    const HWND window = WaitForBrowserWindow(page);
    ASSERT_NE(window, kNoWindow);
    EXPECT_EQ(desktop().ClassName(window), "Chromium");
    ASSERT_TRUE(client.WaitUntil([&] { return FeltWidth(desktop(), window) == kFeltWidth; }))
        << "the felt is " << FeltWidth(desktop(), window) << " pixels wide";

    // Zoomed in, as a user may have left the page.
    // On a loaded machine the window manager may let one activation pass unanswered.
    ASSERT_TRUE(client.WaitUntil([&] { return desktop().SetForegroundWindow(window); }));
    ASSERT_EQ(std::system("xdotool key ctrl+plus"), 0);
    ASSERT_TRUE(client.WaitUntil([&] { return std::abs(FeltWidth(desktop(), window) - kFeltWidth * 11 / 10) <= 1; }))
        << "not at 110 %: the felt is " << FeltWidth(desktop(), window) << " pixels wide";

    platform::Services services{desktop(), platform::SystemClock(), platform::DefaultRandom()};
    screen::GameScreen gameScreen(services);
    POINT origin{};
    ASSERT_TRUE(client.WaitUntil(
        [&] {
            std::this_thread::sleep_for(kPollPeriod);
            const POINT before = gameScreen.GetOrigin();
            const bool tracked = gameScreen.Locate() && gameScreen.GetOrigin() == before;
            origin = gameScreen.GetOrigin();
            return tracked && !gameScreen.IsZoomResetPending();
        },
        30s))
        << "the table was not found and tracked after the zoom reset";
    EXPECT_EQ(gameScreen.GetGameWindow(), window);
    EXPECT_EQ(FeltWidth(desktop(), window), kFeltWidth) << "the zoom reset brought the page back to 100 %";

    // The renderer's pixels, one to one, where the locator put the table.
    const RECT outer = *desktop().WindowRect(window);
    const RECT frame{outer.left + origin.x - site::kFrameTableOrigin.x,
                     outer.top + origin.y - site::kFrameTableOrigin.y,
                     outer.left + origin.x - site::kFrameTableOrigin.x + site::kFrameSize.cx,
                     outer.top + origin.y - site::kFrameTableOrigin.y + site::kFrameSize.cy};
    platform::Image shown;
    ASSERT_TRUE(desktop().Capture(frame, shown));
    site::EngineOptions options;
    options.seed = std::strtoull(kSeed, nullptr, 10);
    const platform::Image expected =
        site::RenderPage(site::PracticeEngine(options, nullptr).View(), site::kFrameSize, site::kFrameTableOrigin);
    int differing = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x)
            differing += (shown.At(x, y) & 0xFFFFFFu) != (expected.At(x, y) & 0xFFFFFFu);
    }
    EXPECT_EQ(differing, 0) << "of " << expected.width * expected.height << " pixels";

    // Around the table the page holds no anchor picture: blank the table's picture out of the
    // window's and search all of the rest.
    platform::Image whole;
    ASSERT_TRUE(desktop().Capture(outer, whole));
    for (int y = frame.top - outer.top; y < frame.bottom - outer.top; ++y) {
        for (int x = frame.left - outer.left; x < frame.right - outer.left; ++x) whole.At(x, y) = 0;
    }
    const std::pair<int, int> anchors[] = {{screen::kTableCornerPicture, screen::kTableAnchorTolerance},
                                           {screen::kHelpBadgePicture, screen::kTableAnchorTolerance},
                                           {screen::kButtonEdgePicture, screen::kButtonEdgeTolerance},
                                           {screen::kButtonEdgeAltPicture, screen::kButtonEdgeTolerance}};
    for (const auto& [picture, tolerance] : anchors) {
        const platform::Image anchor = platform::LoadBitmapResource(picture);
        ASSERT_FALSE(anchor.Empty()) << picture;
        POINT hit{};
        EXPECT_FALSE(screen::FindTemplate(whole, anchor, hit, tolerance))
            << "picture " << picture << " matches the page at (" << hit.x << ", " << hit.y << ")";
    }
}

}  // namespace
}  // namespace platform::x11::testing
