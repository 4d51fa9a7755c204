/*
 * Checks that repeated Locate calls find the table's origin wherever the page lies in the window,
 * and that the search then stays on it. Both suites pass a Placement to one helper: the first
 * shows the fixture's corner picture, the second a page drawn by the practice table's renderer.
 * The helper searches until Locate succeeds, then repeats it to check the tracking, so the window
 * must be on the desktop before it is called.
 */
#include "screen/game_screen.h"

#include "platform/sim/sim_desktop.h"
#include "site/render/table_renderer.h"
#include "site/render/table_view.h"
#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

namespace {

using locator_test::LocatorTest;
using locator_test::TablePage;

struct Placement {
    RECT window;        // on the 1920 x 1080 screen
    POINT tableOrigin;  // window point
};

// A table page anywhere on the screen is found within one rotation and tracked from then on.
void ExpectFoundWithinARotationThenTracked(screen::GameScreen& gameScreen, POINT origin)
{
    // The count starts at 1 because the loop condition itself makes the first search. Six failed
    // calls end the loop, and the origin check below then reports the failure.
    int searches = 1;
    while (!gameScreen.Locate() && searches < 6) ++searches;
    ASSERT_EQ(gameScreen.GetOrigin(), origin) << "not found within one rotation";
    for (int update = 0; update < 3; ++update) {
        EXPECT_TRUE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.GetLocatorState().searchPhase, 7);
        EXPECT_EQ(gameScreen.GetOrigin(), origin);
    }
}

class StampedPageTest : public LocatorTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(StampedPageTest, FoundWithinOneRotationAndTracked)
{
    const Placement placement = GetParam();
    // The corner picture starts 6 pixels up and left of the origin, so origin (6, 6) puts it at
    // the window's top-left pixel.
    AddGameWindow(placement.window, CornerAt(POINT{placement.tableOrigin.x - 6, placement.tableOrigin.y - 6}),
                  "Chrome_WidgetWin_1");
    ExpectFoundWithinARotationThenTracked(gameScreen, placement.tableOrigin);
}

constexpr RECT kFullScreen{0, 0, 1920, 1080};

INSTANTIATE_TEST_SUITE_P(Placements, StampedPageTest,
                         ::testing::Values(Placement{kFullScreen, {6, 6}}, Placement{kFullScreen, {1913, 1073}},
                                           Placement{kFullScreen, {960, 540}}, Placement{kFullScreen, {955, 100}},
                                           Placement{kFullScreen, {300, 545}}, Placement{kFullScreen, {1500, 800}},
                                           Placement{RECT{0, 0, 1000, 750}, {200, 300}},
                                           Placement{RECT{920, 330, 1920, 1080}, {497, 372}},
                                           Placement{RECT{455, 160, 1455, 910}, {800, 600}}));

// The practice table's own page, with the program's anchor pictures.
class PracticeTablePageTest : public ::testing::TestWithParam<Placement> {
protected:
    // Members are built in this order: services takes the three simulated parts and gameScreen
    // takes services, so neither may move above what it uses.
    platform::SimDesktop sim;
    platform::FakeClock clock{0};
    platform::ScriptedRandom random;
    platform::Services services{sim, clock, random};
    screen::GameScreen gameScreen{services};
};

TEST_P(PracticeTablePageTest, FoundWithinOneRotationAndTracked)
{
    const Placement placement = GetParam();
    const SIZE windowSize{placement.window.Width(), placement.window.Height()};
    // The page is drawn at the window's own size, so stamping it at (0, 0) fills the window.
    const platform::Image page = site::RenderPage(site::TableView{}, windowSize, placement.tableOrigin);
    TablePage painter;
    painter.Stamp(page, POINT{0, 0});
    sim.AddWindow(locator_test::GameWindowParams(placement.window, painter, "Chromium"));
    ExpectFoundWithinARotationThenTracked(gameScreen, placement.tableOrigin);
}

INSTANTIATE_TEST_SUITE_P(Placements, PracticeTablePageTest,
                         ::testing::Values(Placement{RECT{0, 0, 1000, 750}, site::kDefaultTableOrigin},
                                           Placement{RECT{700, 250, 1700, 1000}, site::kDefaultTableOrigin},
                                           Placement{kFullScreen, {960, 540}}, Placement{kFullScreen, {1300, 600}},
                                           Placement{kFullScreen, {300, 760}}));

}  // namespace
