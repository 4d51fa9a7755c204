// The screen detector's search areas: each picture laid on the plain table is found on the first
// and last row and column of its area and not one outside, and of two copies the one first in the
// area's order (rows up or down, columns left or right) is the hit.
#include "board/euchre_board.h"

#include "board/picture_ids.h"
#include "board/screen_detector_scans.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace board_test {
namespace {

using board::Scan;

// Lays the picture on the image with its top-left corner at (x, y), leaving out its key pixels.
void Stamp(platform::Image& image, UINT pictureId, POINT at)
{
    // A fatal assertion ends Stamp and not the calling test, which then goes on with a capture
    // that lacks the picture.
    const platform::Image picture = platform::LoadBitmapResource(static_cast<int>(pictureId));
    ASSERT_FALSE(picture.Empty()) << "picture " << pictureId;
    // Key-coloured pixels are skipped, so the table shows through them. Nothing is clipped here,
    // so a case must place the whole picture inside the capture.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (platform::ColorFromPixel(picture.At(x, y)) != board::kDetectorKeyColor)
                image.At(at.x + x, at.y + y) = picture.At(x, y);
}

// One line of the area table. First and last follow the search order, not the numbers: join
// requests are searched from high to low, so their first place is (337, 278), their last is (131,
// 30), and row 29 is already outside. With two stamps, the expected place shows the order: notices
// stamped at rows 200 and 100 must be reported at row 100, although that copy was drawn second. A
// case that expects no picture has kTableMarker at (0, 0).
struct AreaCase {
    const char* what;
    UINT picture;
    std::vector<POINT> stamps;
    Scan scan;  // kTableMarker: no scan before the marker hits
    POINT at;
};

// clang-format off
const AreaCase kCases[] = {
    {"notice, first row and column", board::IDB_NOTICE_PANEL, {{70, 80}}, Scan::kNoticePanel, {70, 80}},
    {"notice, last row and column", board::IDB_NOTICE_PANEL, {{349, 289}}, Scan::kNoticePanel, {349, 289}},
    {"notice, one column left", board::IDB_NOTICE_PANEL, {{69, 80}}, Scan::kTableMarker, {0, 0}},
    {"notice, rows count up", board::IDB_NOTICE_PANEL, {{200, 200}, {200, 100}}, Scan::kNoticePanel, {200, 100}},
    {"game end, last row and column", board::IDB_GAME_END_BOX, {{167, 214}}, Scan::kGameEnd, {167, 214}},
    {"game end, one column right", board::IDB_GAME_END_BOX, {{168, 214}}, Scan::kTableMarker, {0, 0}},
    {"join request, first row and column", board::IDB_JOIN_REQUEST, {{337, 278}}, Scan::kJoinRequest, {337, 278}},
    {"join request, last row and column", board::IDB_JOIN_REQUEST, {{131, 30}}, Scan::kJoinRequest, {131, 30}},
    {"join request, one row above", board::IDB_JOIN_REQUEST, {{131, 29}}, Scan::kTableMarker, {0, 0}},
    {"join request, rows count down", board::IDB_JOIN_REQUEST, {{200, 100}, {200, 200}}, Scan::kJoinRequest,
     {200, 200}},
    {"join request, columns count down", board::IDB_JOIN_REQUEST, {{150, 150}, {250, 150}}, Scan::kJoinRequest,
     {250, 150}},
    {"empty seat, first row and column", board::IDB_SEAT_EMPTY, {{385, 375}}, Scan::kSeatEmpty, {385, 375}},
    {"empty seat, one column left of the last", board::IDB_SEAT_EMPTY, {{125, 120}}, Scan::kTableMarker, {0, 0}},
    {"OK over the table, first row and column", board::IDB_OK_BUTTON, {{75, 175}}, Scan::kOkOverTable, {75, 175}},
    {"OK at (260, 260)", board::IDB_OK_BUTTON, {{260, 260}}, Scan::kOkOverTable, {260, 260}},
    {"OK beyond the OK box's columns", board::IDB_OK_BUTTON, {{275, 260}}, Scan::kOkOrYes, {275, 260}},
    {"OK beyond both areas", board::IDB_OK_BUTTON, {{310, 260}}, Scan::kTableMarker, {0, 0}},
    {"Play Again, first row and column", board::IDB_PLAY_AGAIN_BOX, {{36, 90}}, Scan::kPlayAgainBox, {36, 90}},
    {"Play Again, one column left", board::IDB_PLAY_AGAIN_BOX, {{35, 90}}, Scan::kTableMarker, {0, 0}},
    {"No box, last row and column", board::IDB_NO_BOX, {{71, 21}}, Scan::kNoBox, {71, 21}},
    {"No box, one column left", board::IDB_NO_BOX, {{70, 21}}, Scan::kTableMarker, {0, 0}},
    {"No box, columns count down", board::IDB_NO_BOX, {{100, 50}, {200, 50}}, Scan::kNoBox, {200, 50}},
    {"fixed OK, its one place", board::IDB_BUTTON_EDGE, {{242, 262}}, Scan::kFixedOk, {242, 262}},
    {"fixed OK, one column right", board::IDB_BUTTON_EDGE, {{243, 262}}, Scan::kTableMarker, {0, 0}},
    {"Start Game, last row and column", board::IDB_START_GAME_BOX, {{334, 374}}, Scan::kStartGame, {334, 374}},
    {"Start Game, one column right", board::IDB_START_GAME_BOX, {{335, 374}}, Scan::kTableMarker, {0, 0}},
    {"order-up panel, first row and column", board::IDB_ORDER_UP_PANEL, {{40, 54}}, Scan::kOrderUpPanel, {40, 54}},
    {"order-up panel, last row and column", board::IDB_ORDER_UP_PANEL, {{369, 151}}, Scan::kOrderUpPanel,
     {369, 151}},
    {"order-up panel, one row below", board::IDB_ORDER_UP_PANEL, {{369, 152}}, Scan::kTableMarker, {0, 0}},
};
// clang-format on

class DetectorAreasTest : public ReaderTest {};

// The plain table carries the marker, so there is something to find in either case: a picture
// inside its area must be reported before the marker, and one just outside must fall through to
// it. One picture can serve two areas. The OK button at column 260 is found by kOkOverTable, at
// column 275 by kOkOrYes, and at column 310 by neither, which leaves the marker.
TEST_F(DetectorAreasTest, EachPictureIsFoundExactlyInsideItsArea)
{
    for (const AreaCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Rendered anew for each case, so no stamp is left over from the one before.
        platform::Image capture = site::RenderCapture(site::TableView{});
        for (const POINT stamp : c.stamps) Stamp(capture, c.picture, stamp);
        // Asks the detector directly with the stamped pixels, since no TableView describes them.
        const board::ScanHit hit = board::FindFirstScreen(board, CaptureOf(capture));
        EXPECT_EQ(hit.scan, c.scan);
        // The scan alone would not tell two copies apart; the place does.
        EXPECT_EQ(hit.at, c.at);
    }
}

}  // namespace
}  // namespace board_test
