#include "screen/game_screen.h"

#include "screen/locator_search_areas.h"
#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using locator_test::ButtonParts;
using locator_test::CentreOf;
using locator_test::LocatorTest;
using locator_test::Shifted;
using locator_test::TablePage;

// --- The rotation and its areas ---

TEST(SearchPhases, RotateThroughSixAreasAndTrackAfterAHit)
{
    struct Case {
        int lastPhase;
        bool originFound;
        int next;
    };
    const Case cases[] = {{0, false, 1}, {1, false, 2}, {5, false, 6}, {6, false, 1},
                          {7, false, 1}, {0, true, 7},  {3, true, 7},  {7, true, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(screen::NextSearchPhase(c.lastPhase, c.originFound), c.next)
            << "after " << c.lastPhase << (c.originFound ? " with" : " without") << " the origin";
}

TEST(SearchPhases, AreasCoverTheWindowWithHalvesRoundedDown)
{
    struct Case {
        int phase;
        RECT area;
    };
    const SIZE window{1001, 751};
    const POINT lastHit{300, 200};
    // clang-format off
    const Case cases[] = {
        {1, RECT{0, 0, 500, 375}},      {2, RECT{500, 0, 1001, 375}},  {3, RECT{0, 375, 500, 751}},
        {4, RECT{500, 375, 1001, 751}}, {5, RECT{470, 0, 530, 751}},   {6, RECT{0, 345, 1001, 405}},
        {7, RECT{275, 175, 325, 225}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(screen::SearchArea(c.phase, window, lastHit), c.area) << "phase " << c.phase;
}

constexpr RECT kGameRect{100, 50, 1100, 800};  // 1000 x 750: the centre is window point (500, 375)

struct PlacementCase {
    POINT cornerTopLeft;
    int findingPhase;
};

class RotationTest : public LocatorTest, public ::testing::WithParamInterface<PlacementCase> {};

// Each search looks at one area only: the table corner is found in the first area that holds
// all of it, and every search takes one capture.
TEST_P(RotationTest, FindsTheCornerInTheFirstAreaThatHoldsIt)
{
    AddGameWindow(kGameRect, CornerAt(GetParam().cornerTopLeft));
    EXPECT_EQ(PhaseThatFinds(), GetParam().findingPhase);
    EXPECT_EQ(desktop.Captures(), GetParam().findingPhase);
    EXPECT_EQ(gameScreen.GetOrigin(), CentreOf(locator_test::TableCornerPicture(), GetParam().cornerTopLeft));
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Placements, RotationTest,
                         ::testing::Values(PlacementCase{{0, 0}, 1},          // top-left corner
                                           PlacementCase{{488, 363}, 1},      // up to the centre point
                                           PlacementCase{{500, 100}, 2},      // from the centre column
                                           PlacementCase{{100, 600}, 3},      //
                                           PlacementCase{{987, 737}, 4},      // bottom-right corner
                                           PlacementCase{{495, 100}, 5},      // across the centre column
                                           PlacementCase{{494, 369}, 5},      // across both centre lines
                                           PlacementCase{{800, 370}, 6}));    // across the centre row
// clang-format on

TEST_F(LocatorTest, SixFailuresSearchPhasesOneToSixThenOneAgain)
{
    AddGameWindow(kGameRect);
    std::vector<int> phases;
    for (int search = 0; search < 8; ++search) {
        EXPECT_FALSE(gameScreen.Locate());
        phases.push_back(Phase());
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
    EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

TEST_F(LocatorTest, TracksAroundTheLastHitAndStartsOverAfterAMiss)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(POINT{700, 500}));
    ASSERT_EQ(PhaseThatFinds(), 4);
    EXPECT_EQ(gameScreen.GetLocatorState().lastHit, (POINT{706, 506}));

    EXPECT_TRUE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 7);
    // Moving the window keeps its size: still tracked.
    sim.MoveWindow(game, RECT{0, 0, 1000, 750});
    EXPECT_TRUE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 7);
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{706, 506}));

    // The corner moves out of the tracked square: a miss, then the rotation starts over.
    sim.SetPainter(game, CornerAt(POINT{100, 100}).Painter());
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 7);
    EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
    EXPECT_TRUE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{106, 106}));
}

TEST_F(LocatorTest, AOnePixelResizeSearchesTheFirstQuarterAtOnce)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(POINT{200, 300}));
    ASSERT_EQ(PhaseThatFinds(), 1);
    ASSERT_TRUE(gameScreen.Locate());
    ASSERT_EQ(Phase(), 7);

    sim.MoveWindow(game, RECT{kGameRect.left, kGameRect.top, kGameRect.right + 1, kGameRect.bottom});
    EXPECT_TRUE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{206, 306}));
    EXPECT_TRUE(gameScreen.Locate());
    EXPECT_EQ(Phase(), 7);
}

// --- Anchors and the origin ---

TEST_F(LocatorTest, TheCornerGivesItsCentreAndTheBadgeAPointUpAndLeftOfIt)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(POINT{200, 300}));
    EXPECT_EQ(PhaseThatFinds(), 1);
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{206, 306}));

    sim.SetPainter(game, TablePage{}.Stamp(locator_test::HelpBadgePicture(), POINT{295, 465}).Painter());
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(PhaseThatFinds(), 3);
    EXPECT_EQ(gameScreen.GetLocatorState().lastHit, (POINT{300, 470}));
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{212, 307}));
}

TEST_F(LocatorTest, TheCornerWinsOverTheBadgeInOneArea)
{
    AddGameWindow(kGameRect, CornerAt(POINT{300, 200}).Stamp(locator_test::HelpBadgePicture(), POINT{100, 100}));
    EXPECT_EQ(PhaseThatFinds(), 1);
    EXPECT_EQ(gameScreen.GetOrigin(), (POINT{306, 206}));
}

TEST_F(LocatorTest, AnchorsMatchWithinTheirTolerance)
{
    // Every channel of the corner off by 25 still matches; by 26 it does not.
    const platform::Image corner = locator_test::TableCornerPicture();
    const HWND game = AddGameWindow(kGameRect, TablePage{}.Stamp(Shifted(corner, {25, 25, 25}), POINT{50, 60}));
    EXPECT_EQ(PhaseThatFinds(), 1);
    sim.SetPainter(game, TablePage{}.Stamp(Shifted(corner, {26, 26, 26}), POINT{50, 60}).Painter());
    EXPECT_EQ(PhaseThatFinds(), 0);
}

struct ButtonCase {
    const char* name;
    int edgePicture;
    ButtonParts parts;
    bool origin;
};

class ButtonAnchorTest : public LocatorTest, public ::testing::WithParamInterface<ButtonCase> {};

// A button edge fixes the origin only with a dark label beside it and an orange edge under or
// over it; the hit is kept as the last hit either way.
TEST_P(ButtonAnchorTest, FixesTheOriginOnlyWhenTheButtonTestsPass)
{
    TablePage page;
    const POINT hit = page.Button(GetParam().edgePicture, POINT{150, 120}, GetParam().parts);
    AddGameWindow(kGameRect, page);
    EXPECT_EQ(gameScreen.Locate(), GetParam().origin);
    EXPECT_EQ(gameScreen.GetOrigin(), GetParam().origin ? hit : POINT{});
    EXPECT_EQ(gameScreen.GetLocatorState().lastHit, hit);
    EXPECT_EQ(gameScreen.GetMatchTolerance(), 0);
}

constexpr COLORREF kGrey = RGB(33, 33, 33);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kOrange158 = screen::kButtonEdgePicture;
constexpr int kOrange159 = screen::kButtonEdgeAltPicture;

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonAnchorTest,
    ::testing::Values(ButtonCase{"EdgeWithLabelAndOrangeBelow", kOrange158, {90, kGrey, 22, 0}, true},
                      ButtonCase{"OtherEdgeWithLabelAndOrangeBelow", kOrange159, {90, kGrey, 22, 0}, true},
                      ButtonCase{"FiftyGreyLabelPixels", kOrange159, {50, kGrey, 22, 0}, true},
                      ButtonCase{"FortyNineGreyLabelPixels", kOrange159, {49, kGrey, 22, 0}, false},
                      ButtonCase{"FiftyBlackLabelPixels", kOrange159, {50, kBlack, 22, 0}, true},
                      ButtonCase{"NearlyGreyLabel", kOrange159, {90, RGB(38, 28, 38), 22, 0}, true},
                      ButtonCase{"TooLightLabel", kOrange159, {90, RGB(39, 39, 39), 22, 0}, false},
                      ButtonCase{"NoLabel", kOrange158, {0, kGrey, 22, 0}, false},
                      ButtonCase{"TenOrangeAbove", kOrange159, {90, kGrey, 0, 10}, true},
                      ButtonCase{"TenOrangeBelow", kOrange159, {90, kGrey, 10, 0}, true},
                      ButtonCase{"NineOrangeBelowAndAbove", kOrange159, {90, kGrey, 9, 9}, false},
                      // The orange is RGB(255, 150, 0) within 35 on each channel.
                      ButtonCase{"OrangeOffByItsTolerance", kOrange158, {90, kGrey, 10, 0, RGB(220, 185, 35)}, true},
                      ButtonCase{"OrangeRedOffByMore", kOrange158, {90, kGrey, 10, 0, RGB(219, 185, 35)}, false},
                      ButtonCase{"OrangeGreenOffByMore", kOrange158, {90, kGrey, 10, 0, RGB(220, 114, 35)}, false},
                      ButtonCase{"OrangeBlueOffByMore", kOrange158, {90, kGrey, 10, 0, RGB(220, 185, 36)}, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

struct EdgeShiftCase {
    const char* name;
    locator_test::ChannelShift shift;
    bool found;
};

class ButtonEdgeToleranceTest : public LocatorTest, public ::testing::WithParamInterface<EdgeShiftCase> {};

// The button edge matches with each channel of each pixel within 35 of the picture.
TEST_P(ButtonEdgeToleranceTest, MatchesWithinItsTolerance)
{
    TablePage page;
    const POINT hit = page.Button(Shifted(locator_test::ButtonEdgePicture(), GetParam().shift), POINT{150, 120});
    AddGameWindow(kGameRect, page);
    EXPECT_EQ(gameScreen.Locate(), GetParam().found);
    EXPECT_EQ(gameScreen.GetOrigin(), GetParam().found ? hit : POINT{});
}

INSTANTIATE_TEST_SUITE_P(Shifts, ButtonEdgeToleranceTest,
                         ::testing::Values(EdgeShiftCase{"EveryChannelBy35", {35, 35, 35}, true},
                                           EdgeShiftCase{"RedBy36", {36, 35, 35}, false},
                                           EdgeShiftCase{"GreenBy36", {35, 36, 35}, false},
                                           EdgeShiftCase{"BlueBy36", {35, 35, 36}, false}),
                         [](const ::testing::TestParamInfo<EdgeShiftCase>& info) { return info.param.name; });

// Which area of the button tests a probe pixel lies in or beside.
enum class ButtonArea { kLabel, kOrangeBelow, kOrangeAbove };

struct AreaEdgeCase {
    const char* name;
    ButtonArea area;
    POINT probe;  // relative to the edge's hit
    bool origin;
};

class ButtonAreaEdgeTest : public LocatorTest, public ::testing::WithParamInterface<AreaEdgeCase> {};

// One pixel short of the needed count lies well inside the area; a last one at the probe makes
// the count only when the probe lies inside the area, edges included.
TEST_P(ButtonAreaEdgeTest, CountsOnlyInsideTheArea)
{
    constexpr COLORREF kOrange = RGB(255, 150, 0);
    ButtonParts parts{90, kGrey, 22, 0};
    COLORREF probeColor = kGrey;
    switch (GetParam().area) {
    case ButtonArea::kLabel: parts.labelPixels = 49; break;
    case ButtonArea::kOrangeBelow:
        parts.orangeBelow = 9;
        probeColor = kOrange;
        break;
    case ButtonArea::kOrangeAbove:
        parts.orangeBelow = 0;
        parts.orangeAbove = 9;
        probeColor = kOrange;
        break;
    }
    TablePage page;
    const POINT hit = page.Button(kOrange158, POINT{150, 120}, parts);
    page.Pixels(POINT{hit.x + GetParam().probe.x, hit.y + GetParam().probe.y}, 1, 1, probeColor);
    AddGameWindow(kGameRect, page);
    EXPECT_EQ(gameScreen.Locate(), GetParam().origin);
}

// The label area runs from the hit + (35, -8) to the hit + (140, 10); the orange areas from the
// hit + (20, 12) to the hit + (30, 28) below and from the hit + (20, -23) to the hit + (30, -7) above.
INSTANTIATE_TEST_SUITE_P(
    Edges, ButtonAreaEdgeTest,
    ::testing::Values(AreaEdgeCase{"LabelLeftColumn", ButtonArea::kLabel, {35, 0}, true},
                      AreaEdgeCase{"LeftOfTheLabel", ButtonArea::kLabel, {34, 0}, false},
                      AreaEdgeCase{"LabelRightColumn", ButtonArea::kLabel, {140, 0}, true},
                      AreaEdgeCase{"RightOfTheLabel", ButtonArea::kLabel, {141, 0}, false},
                      AreaEdgeCase{"LabelTopRow", ButtonArea::kLabel, {80, -8}, true},
                      AreaEdgeCase{"AboveTheLabel", ButtonArea::kLabel, {80, -9}, false},
                      AreaEdgeCase{"LabelBottomRow", ButtonArea::kLabel, {80, 10}, true},
                      AreaEdgeCase{"BelowTheLabel", ButtonArea::kLabel, {80, 11}, false},
                      AreaEdgeCase{"OrangeBelowLeftColumn", ButtonArea::kOrangeBelow, {20, 20}, true},
                      AreaEdgeCase{"LeftOfTheOrangeBelow", ButtonArea::kOrangeBelow, {19, 20}, false},
                      AreaEdgeCase{"OrangeBelowRightColumn", ButtonArea::kOrangeBelow, {30, 20}, true},
                      AreaEdgeCase{"RightOfTheOrangeBelow", ButtonArea::kOrangeBelow, {31, 20}, false},
                      AreaEdgeCase{"OrangeBelowTopRow", ButtonArea::kOrangeBelow, {25, 12}, true},
                      AreaEdgeCase{"AboveTheOrangeBelow", ButtonArea::kOrangeBelow, {25, 11}, false},
                      AreaEdgeCase{"OrangeBelowBottomRow", ButtonArea::kOrangeBelow, {25, 28}, true},
                      AreaEdgeCase{"BelowTheOrangeBelow", ButtonArea::kOrangeBelow, {25, 29}, false},
                      AreaEdgeCase{"OrangeAboveLeftColumn", ButtonArea::kOrangeAbove, {20, -15}, true},
                      AreaEdgeCase{"LeftOfTheOrangeAbove", ButtonArea::kOrangeAbove, {19, -15}, false},
                      AreaEdgeCase{"OrangeAboveRightColumn", ButtonArea::kOrangeAbove, {30, -15}, true},
                      AreaEdgeCase{"RightOfTheOrangeAbove", ButtonArea::kOrangeAbove, {31, -15}, false},
                      AreaEdgeCase{"OrangeAboveTopRow", ButtonArea::kOrangeAbove, {25, -23}, true},
                      AreaEdgeCase{"AboveTheOrangeAbove", ButtonArea::kOrangeAbove, {25, -24}, false},
                      AreaEdgeCase{"OrangeAboveBottomRow", ButtonArea::kOrangeAbove, {25, -7}, true},
                      AreaEdgeCase{"BelowTheOrangeAbove", ButtonArea::kOrangeAbove, {25, -6}, false}),
    [](const ::testing::TestParamInfo<AreaEdgeCase>& info) { return info.param.name; });

TEST_F(LocatorTest, AFailingFirstEdgeHidesAPassingSecondOne)
{
    TablePage page;
    const POINT failing = page.Button(screen::kButtonEdgePicture, POINT{50, 50}, ButtonParts{0, kGrey, 0, 0});
    page.Button(screen::kButtonEdgeAltPicture, POINT{200, 200});
    AddGameWindow(kGameRect, page);
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.GetLocatorState().lastHit, failing);
}

// --- When nothing is searched ---

TEST_F(LocatorTest, AHeldPrimaryButtonStopsTheSearchWithoutACapture)
{
    AddGameWindow(kGameRect, CornerAt(POINT{200, 300}));
    ASSERT_TRUE(gameScreen.Locate());
    for (const bool swapped : {false, true}) {
        sim.SetButtonsSwapped(swapped);
        const WORD primary = swapped ? platform::VK_RBUTTON : platform::VK_LBUTTON;
        const WORD secondary = swapped ? platform::VK_LBUTTON : platform::VK_RBUTTON;
        const int capturesBefore = desktop.Captures();
        sim.SetKeyDown(secondary, true);
        EXPECT_TRUE(gameScreen.Locate()) << "the secondary button does not count";
        sim.SetKeyDown(secondary, false);

        sim.SetKeyDown(primary, true);
        const screen::LocatorState before = gameScreen.GetLocatorState();
        EXPECT_FALSE(gameScreen.Locate());
        EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
        EXPECT_EQ(desktop.Captures(), capturesBefore + 1) << "only the search with the secondary button held";
        EXPECT_EQ(gameScreen.GetLocatorState().searchPhase, before.searchPhase);
        EXPECT_EQ(gameScreen.GetLocatorState().zoomResetPending, before.zoomResetPending);
        sim.SetKeyDown(primary, false);

        EXPECT_TRUE(gameScreen.Locate());
        EXPECT_EQ(Phase(), 1) << "the hold forgot the origin: the search starts over";
        ASSERT_TRUE(gameScreen.Locate());
    }
}

TEST_F(LocatorTest, AWindowWithoutARectangleIsAFailedSearch)
{
    const HWND game = AddGameWindow(kGameRect, CornerAt(POINT{200, 300}));
    ASSERT_TRUE(gameScreen.Locate());
    ASSERT_TRUE(gameScreen.FindGameWindow());
    ASSERT_EQ(gameScreen.GetLocatorState().cachedGameWnd, game);
    const int capturesBefore = desktop.Captures();

    desktop.FailWindowRect(game);
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
    EXPECT_EQ(desktop.Captures(), capturesBefore);
    EXPECT_FALSE(gameScreen.GetLocatorState().originFound);
}

TEST_F(LocatorTest, AnUnreadableScreenFindsNothing)
{
    AddGameWindow(kGameRect, CornerAt(POINT{200, 300}));
    sim.SetCaptureFails(true);
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.GetOrigin(), POINT{});
    sim.SetCaptureFails(false);
    EXPECT_EQ(PhaseThatFinds(), 1);
}

TEST_F(LocatorTest, NoGameWindowNoSearch)
{
    EXPECT_FALSE(gameScreen.Locate());
    EXPECT_EQ(gameScreen.GetGameWindow(), kNoWindow);
    EXPECT_EQ(desktop.Captures(), 0);
    EXPECT_EQ(Phase(), 0);
}

}  // namespace
