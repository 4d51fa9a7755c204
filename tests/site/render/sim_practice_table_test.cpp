// The practice table on the simulated desktop: the screen shows the rendered table where the
// window is, and clicks sent through the desktop's input reach the engine.
#include "platform/sim/fake_clock.h"
#include "platform/sim/sim_desktop.h"
#include "site/render/layout.h"
#include "site/render/sim/sim_practice_table.h"
#include "site/render/table_renderer.h"

#include <gtest/gtest.h>

namespace site {
namespace {

class SimPracticeTableTest : public ::testing::Test {
protected:
    SimPracticeTableTest() : m_table(m_desktop, m_clock, Options(), nullptr) {}

    static EngineOptions Options()
    {
        EngineOptions options;
        options.seed = 7;
        options.boxRate = 0.0;
        return options;
    }

    // The screen point of a game point: window corner + origin - (5, 212) + game point.
    POINT ScreenOf(POINT game) const
    {
        const RECT& window = SimPracticeTable::kDefaultWindowRect;
        const POINT inWindow = GameToWindow(game, m_table.TableOrigin());
        return POINT{window.left + inWindow.x, window.top + inWindow.y};
    }

    void Click(POINT screen)
    {
        const SIZE size = m_desktop.ScreenSize();
        platform::MouseInput move;
        move.dx = static_cast<int>(65535.0 / (size.cx - 1) * screen.x);
        move.dy = static_cast<int>(65535.0 / (size.cy - 1) * screen.y);
        move.flags = platform::MOUSEEVENTF_MOVE | platform::MOUSEEVENTF_ABSOLUTE;
        m_desktop.SendInput(move);
        m_desktop.SendInput(platform::MouseInput{0, 0, platform::MOUSEEVENTF_LEFTDOWN});
        m_desktop.SendInput(platform::MouseInput{0, 0, platform::MOUSEEVENTF_LEFTUP});
        m_clock.Advance(20);
    }

    // Lets the other seats play until the table waits for south.
    void RunUntilSouthActs()
    {
        for (int step = 0; step < 200 && !m_table.AwaitingSouth(); ++step) {
            m_clock.Advance(2000);
            m_table.Tick();
        }
        ASSERT_TRUE(m_table.AwaitingSouth());
    }

    platform::SimDesktop m_desktop;
    platform::FakeClock m_clock;
    SimPracticeTable m_table;
};

TEST_F(SimPracticeTableTest, IsATitledBrowserWindowShowingTheRenderedTable)
{
    EXPECT_EQ(m_desktop.ClassName(m_table.Window()), "Chrome_WidgetWin_1");
    EXPECT_FALSE(m_desktop.WindowTitle(m_table.Window()).empty());
    const POINT corner = ScreenOf(kCaptureInGame);
    EXPECT_EQ(corner, (POINT{431, 144}));
    platform::Image screen;
    ASSERT_TRUE(
        m_desktop.Capture(RECT{corner.x, corner.y, corner.x + kCaptureSize.cx, corner.y + kCaptureSize.cy}, screen));
    const platform::Image expected = RenderCapture(m_table.View());
    EXPECT_EQ(screen.pixels, expected.pixels);
}

TEST_F(SimPracticeTableTest, ClicksOnTheFeltAreIgnoredAndCounted)
{
    const int before = m_table.IgnoredActions();
    Click(ScreenOf(POINT{500, 380}));
    EXPECT_EQ(m_table.IgnoredActions(), before + 1);
}

// South acts by the screen alone: a panel or box button by a click at its centre, a card by a
// double click at its corner + (4, 4). Each action moves the game on.
TEST_F(SimPracticeTableTest, SouthPlaysWholeDealsThroughClicksOnTheScreen)
{
    for (int action = 0; action < 40; ++action) {
        RunUntilSouthActs();
        const TableView view = m_table.View();
        const int ignoredBefore = m_table.IgnoredActions();
        const std::vector<ButtonSpec> buttons = ButtonsOf(view);
        if (!buttons.empty()) {
            const RECT& rect = buttons.front().rect;
            Click(ScreenOf(CaptureToGame(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2})));
            EXPECT_EQ(m_table.IgnoredActions(), ignoredBefore) << "action " << action;
        } else {
            int playable = 0;
            while (playable < static_cast<int>(view.hand.size()) &&
                   !view.hand[static_cast<std::size_t>(playable)].playable) {
                ++playable;
            }
            ASSERT_LT(playable, static_cast<int>(view.hand.size())) << "south waits but can do nothing";
            const POINT corner = CaptureToGame(HandCardTopLeft(view.handLayout, playable));
            Click(ScreenOf(POINT{corner.x + 4, corner.y + 4}));
            Click(ScreenOf(POINT{corner.x + 4, corner.y + 4}));
            EXPECT_EQ(m_table.IgnoredActions(), ignoredBefore + 1) << "only the first click of the double click";
        }
        EXPECT_FALSE(m_table.View() == view) << "action " << action;
    }
}

}  // namespace
}  // namespace site
