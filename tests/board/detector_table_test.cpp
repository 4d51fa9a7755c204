// The screen detector on the plain table: whatever the cards, backs, hand layout and trump place,
// no scan before the table marker matches. And the quick picture matcher gives the verdicts of the
// picture's own match on the detector's pictures and the site's screens.
#include "board/euchre_board.h"

#include "board/picture_ids.h"
#include "board/screen_detector_scans.h"
#include "screen/picture_matcher.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace board_test {
namespace {

using board::Scan;
using site::CardFace;
using site::SlotKind;

// Screens of the table in every situation: view i shows card i (of the 24) in all four slots,
// a hand of five or six cards of alternating layout and brightness, and the trump at one of the
// twelve places and rows; then backs and greyed backs in every slot.
std::vector<site::TableView> PlainTables()
{
    std::vector<site::TableView> views;
    const site::Seat places[] = {site::kEast, site::kSouth, site::kWest, site::kNorth};
    for (int i = 0; i < 24; ++i) {
        site::TableView view;
        const CardFace card{9 + i % 6, 1 + i / 6};
        for (site::Slot& slot : view.slots) slot = site::Slot{SlotKind::kFace, card};
        const int handSize = i % 2 == 0 ? 5 : 6;
        for (int h = 0; h < handSize; ++h)
            view.hand.push_back(site::HandCard{CardFace{9 + (i + h) % 6, 1 + (i + h) % 4}, (i + h) % 3 != 0});
        view.handLayout = i % 4 < 2 ? site::HandLayout::kSpread : site::HandLayout::kFan;
        view.trump = site::TrumpIndicator{1 + i % 4, places[(i / 2) % 4], (i / 8) % 3};
        views.push_back(view);
    }
    for (const SlotKind kind : {SlotKind::kBack, SlotKind::kGreyed}) {
        site::TableView view;
        for (site::Slot& slot : view.slots) slot = KindSlot(kind);
        view.discardStrip = kind == SlotKind::kBack;
        views.push_back(view);
    }
    return views;
}

class DetectorTableTest : public ReaderTest {};

TEST_F(DetectorTableTest, ThePlainTableMatchesNoScanBeforeTheMarker)
{
    int index = 0;
    for (const site::TableView& view : PlainTables()) {
        const board::ScanHit hit = FirstScanOf(view);
        EXPECT_EQ(hit.scan, Scan::kTableMarker) << "table " << index << " hits scan " << static_cast<int>(hit.scan)
                                                << " at " << hit.at.x << ", " << hit.at.y;
        ++index;
    }
}

TEST_F(DetectorTableTest, TheMarkerSetsTheStatusByAutomaticPlay)
{
    OpenTable();
    for (const BOOL autoPlay : {FALSE, TRUE}) {
        board.m_bAutoPlay = autoPlay;
        board.m_bTableShown = false;
        board.m_bGameCounted = true;
        EXPECT_TRUE(Read(site::TableView{}));
        EXPECT_EQ(board.GetStatusText(), autoPlay ? "Playing" : "Monitoring game");
        EXPECT_TRUE(board.m_bTableShown);
        EXPECT_FALSE(board.m_bGameCounted);
        EXPECT_FALSE(board.m_bShowButtonHint);
    }
}

TEST_F(DetectorTableTest, QuickMatcherAgreesWithTheFullMatch)
{
    const UINT pictures[] = {board::IDB_NOTICE_PANEL, board::IDB_GAME_END_BOX, board::IDB_OK_BUTTON,
                             board::IDB_JOIN_REQUEST, board::IDB_SEAT_EMPTY,   board::IDB_NAME_PASS,
                             board::IDB_NAME_CLUBS,   board::IDB_BUTTON_EDGE,  board::IDB_ORDER_UP_PANEL,
                             board::IDB_TABLE_MARKER, board::IDB_NO_BOX,       board::IDB_START_GAME_BOX};
    const site::BoxKind screens[] = {site::BoxKind::kNone,      site::BoxKind::kGameEndWon, site::BoxKind::kJoinRequest,
                                     site::BoxKind::kEmptySeat, site::BoxKind::kFixedOk,    site::BoxKind::kNoBox};
    site::TableView panel;
    panel.orderUpPanel = true;
    std::vector<screen::CExtBitmap> captures = {CaptureOf(panel)};
    for (const site::BoxKind box : screens) captures.push_back(CaptureOf(ScreenWithBox(box)));

    int matches = 0;
    for (const UINT id : pictures) {
        screen::CExtBitmap picture;
        picture.LoadBitmap(id);
        for (const double tolerance : {70.0, 165.0}) {
            const screen::PictureMatcher matcher(picture, tolerance, board::kDetectorKeyColor);
            for (const screen::CExtBitmap& capture : captures) {
                // Every position near the place each picture was cut from, and a coarse grid
                // elsewhere, the capture's edges and beyond included.
                for (int y = -3; y < 395; y += (y % 50 < 6 ? 1 : 9)) {
                    for (int x = -3; x < 415; x += (x % 60 < 6 ? 1 : 11)) {
                        const bool expected = picture.MatchAt(capture, x, y, board::kDetectorKeyColor, tolerance);
                        ASSERT_EQ(matcher.MatchesAt(capture, x, y), expected)
                            << "picture " << id << " at " << x << ", " << y << ", tolerance " << tolerance;
                        matches += expected ? 1 : 0;
                    }
                }
            }
        }
    }
    EXPECT_GT(matches, 0);

    const screen::PictureMatcher missing(screen::CExtBitmap{}, 70.0, board::kDetectorKeyColor);
    EXPECT_TRUE(missing.NeverMatches());
    EXPECT_FALSE(missing.MatchesAt(captures[0], 0, 0));
}

}  // namespace
}  // namespace board_test
