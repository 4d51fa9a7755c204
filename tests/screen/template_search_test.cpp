/*
 * Checks picture search and colour counting, first on bare images and then through a finder state.
 * FindTemplate prefers the upper match, then the left one, and reports its centre. The area
 * functions look at a rectangle of the snapshot held in the state, and a picture found there is
 * reported in window coordinates. The fixture's tests therefore fill the snapshot by hand, and
 * their results follow from it and not from what the window shows.
 */
#include "screen/template_search.h"

#include "platform/sim/sim_desktop.h"
#include "screen_fixtures.h"

#include <gtest/gtest.h>

namespace screen {
namespace {

using screen_test::Fill;
using screen_test::Paste;
using screen_test::Pattern;
using screen_test::Solid;

constexpr COLORREF kBlack = RGB(0, 0, 0);
// A negative point that no match in these tests gives, so a write to the result on failure would
// show.
constexpr POINT kUntouched{-99, -99};

TEST(FindTemplateTest, TheUpperMatchWinsAndInOneRowTheLeftOne)
{
    // Neighbouring pixels of Pattern differ, so a copy does not also match one pixel off. The
    // result is the corner plus half the size: (10, 2) with 3 / 2 = 1 gives (11, 3).
    const platform::Image templ = Pattern(3, 3);
    const struct {
        const char* what;
        POINT first;
        POINT second;
        POINT centre;
    } cases[] = {
        {"upper beats left", POINT{10, 2}, POINT{4, 6}, POINT{11, 3}},
        {"left beats right in one row", POINT{12, 5}, POINT{3, 5}, POINT{4, 6}},
    };
    for (const auto& c : cases) {
        platform::Image area = Solid(20, 15, kBlack);
        Paste(area, templ, c.first.x, c.first.y);
        Paste(area, templ, c.second.x, c.second.y);
        POINT out = kUntouched;
        ASSERT_TRUE(FindTemplate(area, templ, out, 0)) << c.what;
        EXPECT_EQ(out, c.centre) << c.what;
    }
}

TEST(FindTemplateTest, SizesAgainstTheArea)
{
    const platform::Image area = Pattern(4, 6);
    POINT out = kUntouched;
    ASSERT_TRUE(FindTemplate(area, area, out, 0));
    EXPECT_EQ(out, (POINT{2, 3}));  // halves of an even size

    // Each is one pixel too large in one direction. Tolerance 255 accepts all colours, so size is
    // the only ground left for refusal.
    for (const platform::Image& larger : {Pattern(5, 6), Pattern(4, 7)}) {
        out = kUntouched;
        EXPECT_FALSE(FindTemplate(area, larger, out, 255));
        EXPECT_EQ(out, kUntouched);
    }
}

TEST(FindTemplateTest, NoMatchOrNoPictureLeavesTheResultAlone)
{
    const platform::Image templ = Pattern(3, 3);
    const struct {
        const char* what;
        platform::Image area;
        platform::Image templ;
    } cases[] = {
        {"no match", Solid(10, 10, kBlack), templ},
        {"no area", platform::Image{}, templ},
        {"no template", Pattern(10, 10), platform::Image{}},
    };
    for (const auto& c : cases) {
        POINT out = kUntouched;
        EXPECT_FALSE(FindTemplate(c.area, c.templ, out, 0)) << c.what;
        EXPECT_EQ(out, kUntouched) << c.what;
    }
}

TEST(FindTemplateTest, EveryChannelMustLieWithinTheTolerance)
{
    // The limit holds for each channel by itself: (125, 175, 175) is 25 off in all three and still
    // matches, while 126 in red alone does not.
    const COLORREF base = RGB(100, 150, 200);
    // clang-format off
    const struct {
        COLORREF changed;
        int tolerance;
        bool found;
    } cases[] = {
        {RGB(125, 150, 200), 25, true},  {RGB(126, 150, 200), 25, false}, {RGB(75, 150, 200), 25, true},
        {RGB(74, 150, 200), 25, false},  {RGB(100, 175, 200), 25, true},  {RGB(100, 176, 200), 25, false},
        {RGB(100, 150, 225), 25, true},  {RGB(100, 150, 226), 25, false}, {RGB(100, 150, 200), 0, true},
        {RGB(100, 150, 201), 0, false},  {RGB(125, 175, 175), 25, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        const platform::Image templ = Solid(3, 2, base);
        platform::Image area = templ;
        Fill(area, RECT{2, 1, 3, 2}, c.changed);  // the template's last pixel
        POINT out;
        EXPECT_EQ(FindTemplate(area, templ, out, c.tolerance), c.found)
            << std::hex << c.changed << " tolerance " << std::dec << c.tolerance;
    }
}

TEST(CountColorPixelsTest, ChannelBoundsAreIncludedWithoutWrapping)
{
    // Limits may run past the byte range: 253 + 5 = 258 would be 2 as a byte and would shut out
    // the green of 255. Likewise white minus black is 255, which as a signed byte is -1 and would
    // pass as close.
    const struct {
        COLORREF color;
        int tolerance;
        COLORREF pixel;
        bool counted;
    } cases[] = {
        {RGB(33, 33, 33), 5, RGB(38, 28, 33), true},
        {RGB(33, 33, 33), 5, RGB(39, 33, 33), false},
        {RGB(33, 33, 33), 5, RGB(33, 27, 33), false},
        {RGB(33, 33, 33), 5, RGB(33, 33, 39), false},
        {RGB(2, 253, 0), 5, RGB(0, 255, 0), true},     // near 0 and 255
        {RGB(0, 0, 0), 5, RGB(255, 255, 255), false},  // no byte wrap-around
        {RGB(255, 150, 0), 35, RGB(220, 185, 35), true},
        {RGB(255, 150, 0), 35, RGB(219, 150, 0), false},
        {RGB(10, 20, 30), 0, RGB(10, 20, 30), true},
        {RGB(10, 20, 30), 0, RGB(30, 20, 10), false},  // red and blue are not confused
    };
    for (const auto& c : cases) {
        platform::Image image = Solid(3, 2, RGB(128, 128, 128));
        Fill(image, RECT{1, 0, 3, 1}, c.pixel);
        EXPECT_EQ(CountColorPixels(image, c.color, c.tolerance), c.counted ? 2 : 0)
            << std::hex << c.color << " " << c.pixel;
    }
    EXPECT_EQ(CountColorPixels(platform::Image{}, kBlack, 5), 0);
}

// A game window on the simulated desktop and a snapshot held in the finder state by hand.
class AreaSearchTest : public ::testing::Test {
protected:
    platform::SimDesktop desktop;
    HWND window = desktop.AddWindow(screen_test::WindowParams("Game", RECT{0, 0, 600, 500}));
    FinderState state;
};

TEST_F(AreaSearchTest, AHitIsReportedInWindowCoordinates)
{
    const platform::Image templ = Pattern(13, 13);
    state.windowSnapshot = Solid(401, 301, kBlack);
    Paste(state.windowSnapshot, templ, 150, 100);  // (100, 40) of the area below
    POINT out = kUntouched;
    ASSERT_TRUE(FindTemplateInArea(desktop, state, window, templ, out, 50, 60, 250, 160));
    // The centre is (106, 46) within the area; adding the area's corner (50, 60) gives the window
    // point.
    EXPECT_EQ(out, (POINT{156, 106}));
}

TEST_F(AreaSearchTest, TheStateToleranceApplies)
{
    platform::Image templ = Solid(2, 2, RGB(100, 100, 100));
    state.windowSnapshot = Solid(50, 50, RGB(125, 100, 75));
    POINT out;
    EXPECT_FALSE(FindTemplateInArea(desktop, state, window, templ, out, 0, 0, 49, 49));
    // Red and blue are 25 off, so the state's starting tolerance refuses the picture and 25 just
    // admits it. The snapshot is all one colour, so the match is the area's first place, (10, 10),
    // with centre (11, 11).
    state.matchTolerance = 25;
    EXPECT_TRUE(FindTemplateInArea(desktop, state, window, templ, out, 10, 10, 49, 49));
    EXPECT_EQ(out, (POINT{11, 11}));
}

TEST_F(AreaSearchTest, AreasAreInclusiveOnAllFourSides)
{
    const int x = 100;
    const int y = 50;
    state.windowSnapshot = Solid(401, 301, RGB(33, 33, 33));
    // Both ends count: 140 - 35 + 1 = 106 columns and 10 + 8 + 1 = 19 rows.
    EXPECT_EQ(CountColorInArea(desktop, state, window, RGB(33, 33, 33), RECT{x + 35, y - 8, x + 140, y + 10}, 5),
              106 * 19);
    EXPECT_EQ(CountColorInArea(desktop, state, window, RGB(33, 33, 33), RECT{7, 7, 7, 7}, 0), 1);
}

TEST_F(AreaSearchTest, AreaPixelsOutsideTheSnapshotAreBlack)
{
    state.windowSnapshot = Solid(20, 10, RGB(255, 255, 255));
    // Columns -5 to -1 lie outside and count, while 0 to 4 are white. In the next area, columns 15
    // to 19 of rows 8 and 9 are inside and white, which leaves 30 of the 40 pixels.
    EXPECT_EQ(CountColorInArea(desktop, state, window, kBlack, RECT{-5, 0, 4, 0}, 0), 5);
    EXPECT_EQ(CountColorInArea(desktop, state, window, kBlack, RECT{15, 8, 24, 11}, 0), 10 * 4 - 5 * 2);
}

TEST_F(AreaSearchTest, WithoutASnapshotNothingIsFoundOrCounted)
{
    POINT out = kUntouched;
    // Pixels outside a snapshot count as black, so searching for black shows that an empty
    // snapshot is refused outright and not read as an all-black one.
    EXPECT_FALSE(FindTemplateInArea(desktop, state, window, Solid(2, 2, kBlack), out, 0, 0, 100, 100));
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(CountColorInArea(desktop, state, window, kBlack, RECT{0, 0, 100, 100}, 5), 0);
}

TEST_F(AreaSearchTest, AMissingResourceIsNotFound)
{
    // The snapshot is filled so that the missing picture, not a missing snapshot, makes the search
    // fail.
    state.windowSnapshot = Solid(100, 100, kBlack);
    POINT out = kUntouched;
    EXPECT_FALSE(FindBitmapInArea(desktop, state, window, 65000, out, RECT{0, 0, 99, 99}));
    EXPECT_EQ(out, kUntouched);
}

}  // namespace
}  // namespace screen
