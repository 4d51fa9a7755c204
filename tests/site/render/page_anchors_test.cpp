// The page around the table: the anchors that fix the table origin are found where the origin is,
// and only there, for any window size and origin; the orange-edged button passes the button tests.
#include "platform/image.h"
#include "screen/template_search.h"
#include "site/render/layout.h"
#include "site/render/palette.h"
#include "site/render/table_renderer.h"
#include "tools/cutter/site_pictures.h"

#include <gtest/gtest.h>

namespace site {
namespace {

// The pictures are cut once, on the first call, and kept in a static, so the returned references
// stay valid. A missing id is recorded as a failure but does not stop the test, and the caller
// gets an empty image.
const platform::Image& Anchor(int id)
{
    static const std::vector<cutter::SitePicture> pictures = cutter::CutSitePictures();
    for (const cutter::SitePicture& picture : pictures) {
        if (picture.id == id) return picture.image;
    }
    ADD_FAILURE() << "no picture " << id;
    static const platform::Image empty;
    return empty;
}

// Counts every position where the anchor matches, overlapping ones included. The count is complete
// only if FindTemplate reports the leftmost match of a band first, since the search resumes to the
// right of it.
int CountMatches(const platform::Image& page, const platform::Image& anchor, int tolerance)
{
    int matches = 0;
    POINT centre;
    for (int top = 0; top + anchor.height <= page.height; ++top) {
        // Search each row band on its own, so every position is counted once.
        const platform::Image band = Crop(page, RECT{0, top, page.width, top + anchor.height});
        for (int left = 0; left + anchor.width <= page.width;) {
            const platform::Image rest = Crop(band, RECT{left, 0, band.width, band.height});
            if (!screen::FindTemplate(rest, anchor, centre, tolerance)) break;
            ++matches;
            // The centre is relative to the cropped rest, and half the width leads back to the
            // match's left edge. With width 9 and centre 16 the match starts at 12, so the search
            // resumes 13 columns on.
            left += centre.x - anchor.width / 2 + 1;
        }
    }
    return matches;
}

// Page pixels hold red in the high byte and COLORREF holds it in the low one, so 0xFFFFCC becomes
// RGB(255, 255, 204).
COLORREF ToColorRef(std::uint32_t pixel)
{
    return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}

TEST(PageAnchors, CornerAnchorIsFoundOnceWithItsCentreOnTheOrigin)
{
    struct Case {
        SIZE window;
        POINT origin;
    };
    const Case cases[] = {
        {kDefaultWindowSize, kDefaultTableOrigin}, {{900, 700}, {150, 260}}, {{1000, 750}, {333, 301}}};
    for (const Case& test : cases) {
        const platform::Image page = RenderPage(TableView{}, test.window, test.origin);
        POINT centre;
        // Asserts rather than expects, because centre has no usable value when nothing is found.
        ASSERT_TRUE(screen::FindTemplate(page, Anchor(157), centre, 25));
        EXPECT_EQ(centre, test.origin);
        // A second match anywhere on the page would leave the origin ambiguous.
        EXPECT_EQ(CountMatches(page, Anchor(157), 25), 1);
    }
}

TEST(PageAnchors, HelpBadgeGivesTheOriginThroughItsOffset)
{
    const platform::Image page = RenderPage(TableView{});
    POINT centre;
    ASSERT_TRUE(screen::FindTemplate(page, Anchor(160), centre, 25));
    // The badge's centre lies 88 right of and 163 below the origin, so subtracting both gives the
    // origin back.
    EXPECT_EQ((POINT{centre.x - 88, centre.y - 163}), kDefaultTableOrigin);
}

// The locator's tests of an orange-edged button hit at window point (x, y).
TEST(PageAnchors, OrangeButtonsPassTheButtonTestsAndCoverTheirClickArea)
{
    for (const auto& [box, edge] : {std::pair{BoxKind::kOrangeBox, 158}, std::pair{BoxKind::kOrangeBoxPale, 159}}) {
        TableView view;
        view.box = box;
        const platform::Image page = RenderPage(view);
        const POINT origin = kDefaultTableOrigin;
        const RECT area{origin.x - 69, origin.y - 24, origin.x + 143, origin.y + 70};
        POINT centre;
        ASSERT_TRUE(screen::FindTemplate(Crop(page, area), Anchor(edge), centre, 35)) << edge;
        // The search ran on a crop, so its corner is added to get a window point.
        const POINT hit{centre.x + area.left, centre.y + area.top};
        // The edge picture's left column lies at game x 57; its centre is the hit.
        EXPECT_EQ(hit, GameToWindow(POINT{57 + Anchor(edge).width / 2, 229 + 11}, origin));
        // At least 50 of the 106 x 19 pixels right of the hit must be close to dark grey.
        EXPECT_GE(screen::CountColorPixels(Crop(page, RECT{hit.x + 35, hit.y - 8, hit.x + 141, hit.y + 11}),
                                           RGB(33, 33, 33), 5),
                  50);
        // At least 10 of these 11 x 17 pixels must be close to orange, with a much wider tolerance
        // than the grey.
        EXPECT_GE(screen::CountColorPixels(Crop(page, RECT{hit.x + 20, hit.y + 12, hit.x + 31, hit.y + 29}),
                                           RGB(255, 150, 0), 35),
                  10);
        // The layout holds the button in capture coordinates, so each corner goes through game to
        // window coordinates. The hit lies at game y 240, so the rows that must be covered start
        // at 234 and end before 261.
        const POINT button = GameToWindow(CaptureToGame(POINT{kOrangeButton.left, kOrangeButton.top}), origin);
        EXPECT_LE(button.x, hit.x + 11);
        EXPECT_LE(button.y, hit.y - 6);
        const POINT buttonEnd = GameToWindow(CaptureToGame(POINT{kOrangeButton.right, kOrangeButton.bottom}), origin);
        EXPECT_GE(buttonEnd.x, hit.x + 123);
        EXPECT_GE(buttonEnd.y, hit.y + 21);
    }
}

TEST(PageAnchors, OrangeBoxLeavesTheCornerAnchorUncovered)
{
    TableView view;
    // The origin must still be found while this box is open, or its button could not be located
    // from it.
    view.box = BoxKind::kOrangeBox;
    POINT centre;
    ASSERT_TRUE(screen::FindTemplate(RenderPage(view), Anchor(157), centre, 25));
    EXPECT_EQ(centre, kDefaultTableOrigin);
}

TEST(PageAnchors, TableIsFeltUpToItsBlackLeftBorderOnPalePage)
{
    const platform::Image page = RenderPage(TableView{});
    // Game x 0 is the black border itself, one pixel wide: the column before it is page and the
    // one after it is table.
    const POINT game = GameToWindow(POINT{0, 0}, kDefaultTableOrigin);
    EXPECT_EQ(ToColorRef(page.At(game.x - 1, game.y + 300)), RGB(255, 255, 204));
    EXPECT_EQ(ToColorRef(page.At(game.x, game.y + 300)), RGB(0, 0, 0));
    EXPECT_EQ(ToColorRef(page.At(game.x + 1, game.y + 300)), RGB(153, 204, 153));
    // The palette value is in the page's own pixel format, so it is compared without ToColorRef.
    EXPECT_EQ(page.At(game.x + 135, game.y + 6), palette::kTable);
}

}  // namespace
}  // namespace site
