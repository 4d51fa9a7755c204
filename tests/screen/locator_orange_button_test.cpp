#include "screen/game_screen.h"

#include "screen/mouse_input.h"
#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using locator_test::ButtonParts;
using locator_test::LocatorTest;
using locator_test::TablePage;
using platform::InputEvent;
using platform::MouseInput;

constexpr RECT kGameRect{100, 50, 1100, 800};
constexpr POINT kCornerTopLeft{200, 300};
constexpr POINT kOrigin{206, 306};
constexpr POINT kEdgeTopLeft{230, 320};  // the button edge's hit is (233, 331)
constexpr POINT kEdgeHit{233, 331};
constexpr POINT kUserCursor{5, 7};

class OrangeButtonTest : public LocatorTest {
protected:
    // The table, and with `box` a box whose orange-edged button lies near the origin.
    void ShowTable(bool box, const ButtonParts& parts = {})
    {
        TablePage page = CornerAt(kCornerTopLeft);
        if (box) {
            EXPECT_EQ(page.Button(screen::kButtonEdgePicture, kEdgeTopLeft, parts), kEdgeHit);
        }
        Show(page);
    }

    void Show(const TablePage& page)
    {
        if (game == kNoWindow)
            game = AddGameWindow(kGameRect, page);
        else
            sim.SetPainter(game, page.Painter());
    }

    // The click a move to this window point, a press, a release and the move back give.
    std::vector<InputEvent> ClickAt(POINT windowPoint) const
    {
        const SIZE screenSize = sim.ScreenSize();
        return {screen::AbsoluteMove(screenSize, kGameRect.left + windowPoint.x, kGameRect.top + windowPoint.y),
                MouseInput{0, 0, platform::MOUSEEVENTF_LEFTDOWN}, MouseInput{0, 0, platform::MOUSEEVENTF_LEFTUP},
                screen::AbsoluteMove(screenSize, kUserCursor.x, kUserCursor.y)};
    }

    HWND game = kNoWindow;
};

struct ClickCase {
    int randomX;
    int randomY;
    POINT windowPoint;
};

class OrangeButtonClickTest : public OrangeButtonTest, public ::testing::WithParamInterface<ClickCase> {};

// The button's rectangle runs from the hit + (11, -6) to the hit + (122, 20), edges included.
TEST_P(OrangeButtonClickTest, ClicksInsideTheButtonAndPutsTheCursorBack)
{
    ShowTable(true);
    ASSERT_TRUE(gameScreen.Locate());
    sim.SetCursorPos(kUserCursor);
    random.Append({GetParam().randomX, GetParam().randomY, 5});
    const int captures = desktop.Captures();

    EXPECT_EQ(gameScreen.FindOrangeButton(true), 'X');
    EXPECT_EQ(sim.InputLog(), ClickAt(GetParam().windowPoint));
    EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{0, 13, 0}));
    EXPECT_EQ(sim.CursorPos(), kUserCursor);
    EXPECT_EQ(desktop.Captures(), captures) << "the button is looked for in the update's snapshot";
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(RandomPoints, OrangeButtonClickTest,
                         ::testing::Values(ClickCase{0, 0, {244, 325}},          // top-left corner
                                           ClickCase{111, 26, {355, 351}},       // bottom-right corner
                                           ClickCase{112, 27, {244, 325}},       // the values wrap
                                           ClickCase{32767, 32767, {244 + 32767 % 112, 325 + 32767 % 27}}));
// clang-format on

TEST_F(OrangeButtonTest, WithoutClickOnlyReports)
{
    ShowTable(true);
    ASSERT_TRUE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.FindOrangeButton(false), 'X');
    EXPECT_TRUE(sim.InputLog().empty());
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

TEST_F(OrangeButtonTest, NoBoxNoInput)
{
    const ButtonParts noLabel{0, RGB(33, 33, 33), 22, 0};
    const ButtonParts noOrangeEdge{90, RGB(33, 33, 33), 0, 0};
    for (const ButtonParts& failing : {noLabel, noOrangeEdge}) {
        ShowTable(false);
        ASSERT_TRUE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.FindOrangeButton(true), '.');
        ShowTable(true, failing);
        ASSERT_TRUE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.FindOrangeButton(true), '.') << "a button edge that fails the button tests";
    }
    EXPECT_TRUE(sim.InputLog().empty());
    EXPECT_TRUE(clock.Sleeps().empty());
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

TEST_F(OrangeButtonTest, ABoxThatComesUpIsSeenAtTheNextUpdate)
{
    ShowTable(false);
    ASSERT_TRUE(gameScreen.Locate());
    ShowTable(true);
    EXPECT_EQ(gameScreen.FindOrangeButton(false), '.');
    ASSERT_TRUE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.FindOrangeButton(false), 'X');
}

struct SearchAreaCase {
    const char* name;
    POINT edgeTopLeft;  // relative to the origin
    bool found;
};

class OrangeButtonAreaTest : public OrangeButtonTest, public ::testing::WithParamInterface<SearchAreaCase> {};

// The button's edge is looked for from the origin + (-69, -24) to the origin + (142, 69), edges
// included; the edge picture is 7 x 23 pixels.
TEST_P(OrangeButtonAreaTest, FindsTheEdgeOnlyWhollyInsideItsArea)
{
    TablePage page = CornerAt(kCornerTopLeft);
    page.Button(screen::kButtonEdgePicture,
                POINT{kOrigin.x + GetParam().edgeTopLeft.x, kOrigin.y + GetParam().edgeTopLeft.y});
    Show(page);
    ASSERT_TRUE(gameScreen.Locate());
    ASSERT_EQ(gameScreen.GetOrigin(), kOrigin);
    EXPECT_EQ(gameScreen.FindOrangeButton(false), GetParam().found ? 'X' : '.');
}

INSTANTIATE_TEST_SUITE_P(Edges, OrangeButtonAreaTest,
                         ::testing::Values(SearchAreaCase{"LeftColumn", {-69, 10}, true},
                                           SearchAreaCase{"OneColumnFurtherLeft", {-70, 10}, false},
                                           SearchAreaCase{"RightColumn", {142 - 6, 10}, true},
                                           SearchAreaCase{"OneColumnFurtherRight", {143 - 6, 10}, false},
                                           SearchAreaCase{"TopRow", {60, -24}, true},
                                           SearchAreaCase{"OneRowHigher", {60, -25}, false},
                                           SearchAreaCase{"BottomRow", {60, 69 - 22}, true},
                                           SearchAreaCase{"OneRowLower", {60, 70 - 22}, false}),
                         [](const ::testing::TestParamInfo<SearchAreaCase>& info) { return info.param.name; });

// The button's edge matches with each channel of each pixel within 35 of the picture.
TEST_F(OrangeButtonTest, FindsTheEdgeWithinItsTolerance)
{
    const struct {
        locator_test::ChannelShift shift;
        char found;
    } cases[] = {{{35, 35, 35}, 'X'}, {{36, 35, 35}, '.'}, {{35, 36, 35}, '.'}, {{35, 35, 36}, '.'}};
    for (const auto& c : cases) {
        TablePage page = CornerAt(kCornerTopLeft);
        page.Button(locator_test::Shifted(locator_test::ButtonEdgePicture(), c.shift), kEdgeTopLeft);
        Show(page);
        ASSERT_TRUE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.FindOrangeButton(false), c.found)
            << "shift " << c.shift.red << ", " << c.shift.green << ", " << c.shift.blue;
    }
}

TEST_F(OrangeButtonTest, LeavesTheTrackedHitAlone)
{
    ShowTable(true);
    ASSERT_TRUE(gameScreen.Locate());
    const POINT lastHit = gameScreen.GetLocatorState().lastHit;
    ASSERT_EQ(gameScreen.FindOrangeButton(false), 'X');
    EXPECT_EQ(gameScreen.GetLocatorState().lastHit, lastHit);
}

}  // namespace
