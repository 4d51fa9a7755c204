// The update's snapshot holds only the part of the game window that the update may search: it
// must still show every pixel that the orange button's search and its button tests look at, for
// a button at the far corners of its search area, with the origin given by either anchor, in the
// rotation that finds the table and in the tracking after it.
#include "screen/game_screen.h"

#include "screen/locator_search_areas.h"
#include "tests/screen/locator_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using locator_test::LocatorTest;
using locator_test::TablePage;

constexpr RECT kGameRect{0, 0, 1000, 750};
constexpr POINT kOrigin{400, 400};
constexpr COLORREF kOrange = RGB(255, 150, 0);
constexpr COLORREF kLabel = RGB(33, 33, 33);

struct PartCase {
    const char* what;
    bool fromHelpBadge;    // else from the table corner
    POINT edgeFromOrigin;  // top-left corner of the button edge picture (7 x 23)
    bool orangeAbove;      // else below the hit
};

const PartCase kCases[] = {
    {"corner; edge at the search area's top-right corner", false, {142 - 6, -24}, false},
    {"help badge; edge at the search area's bottom-left corner", true, {-69, 69 - 22}, true},
    {"help badge; edge at the search area's top-right corner", true, {142 - 6, -24}, true},
};

class SnapshotPartTest : public LocatorTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(SnapshotPartTest, TheOrangeButtonAtTheFarEdgesOfItsSearchIsSeen)
{
    const PartCase& c = GetParam();
    TablePage page;
    if (c.fromHelpBadge) {
        // The origin lies (88, 163) up and left of the badge's centre; the badge is 11 x 11.
        page.Stamp(locator_test::HelpBadgePicture(), POINT{kOrigin.x + 88 - 5, kOrigin.y + 163 - 5});
    } else {
        page.Stamp(locator_test::TableCornerPicture(), POINT{kOrigin.x - 6, kOrigin.y - 6});
    }
    const POINT edgeTopLeft{kOrigin.x + c.edgeFromOrigin.x, kOrigin.y + c.edgeFromOrigin.y};
    const POINT hit = page.Button(screen::kButtonEdgePicture, edgeTopLeft, {0, kLabel, 0, 0});
    // The label at the far right of its area, the orange edge on the far row of its area.
    page.Pixels(POINT{hit.x + 111, hit.y + 9}, 60, 30, kLabel);
    page.Pixels(POINT{hit.x + 20, c.orangeAbove ? hit.y - 23 : hit.y + 28}, 11, 11, kOrange);
    AddGameWindow(kGameRect, page);

    ASSERT_NE(PhaseThatFinds(), 0);
    ASSERT_EQ(gameScreen.GetOrigin(), kOrigin);
    EXPECT_EQ(gameScreen.FindOrangeButton(false), 'X') << "in the update that found the table";
    ASSERT_TRUE(gameScreen.Locate());
    ASSERT_EQ(Phase(), screen::kTrackingSearchPhase);
    EXPECT_EQ(gameScreen.FindOrangeButton(false), 'X') << "in an update that tracks the table";
}

INSTANTIATE_TEST_SUITE_P(FarEdges, SnapshotPartTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PartCase>& info) { return std::to_string(info.index); });

}  // namespace
