// The screen detector's scans: which picture is looked for where, in which order, and how the box
// that each scan finds is answered (one row a scan); and the search that finds the first scan to
// match a capture of the game area. Carrying an answer out is the detector's own work
// (screen_detector.cpp).
//
// Positions are capture coordinates of the game area (capture pixel (cx, cy) is game point
// (cx + 136, cy + 6)) and name the point where a picture's top-left corner is laid.
// Thread rule: runs inside the table reading, under the board lock.
#pragma once

#include "board/euchre_board.h"
#include "board/screen_detector_answers.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"
#include "screen/picture_matcher.h"

#include <optional>
#include <span>

namespace board {

// The detector's pictures mark the pixels they do not compare in pure red.
constexpr COLORREF kDetectorKeyColor = RGB(255, 0, 0);
constexpr double kBoxTolerance = 70.0;
constexpr double kNameTrumpTolerance = 165.0;
constexpr double kOrderUpTolerance = 140.0;

// The scans in the order they are tried; the number of each is its place in that order.
enum class Scan {
    kNone = 0,         // nothing matched, not even the table marker
    kNoticePanel = 1,  // a panel that needs no answer
    kGameEnd,          // the box at the end of a game
    kOrangeBox,        // a box whose button has an orange edge (found in the window snapshot)
    kJoinRequest,      // a player asks to join the table
    kSeatEmpty,        // a seat is empty
    kOkOverTable,      // an OK box while the table stays shown
    kNameTrumpPanel,   // the second bidding round
    kPlayAgainBox,     // a box answered with Play Again
    kNoBox,            // a box answered with No
    kFixedOk,          // a box answered with OK at a fixed place
    kOtherScreen,      // a screen without the table that needs no answer
    kFixedOk2,         // the same at a second fixed place
    kYesBox,           // a box answered with Yes
    kPlayAgainFixed,   // a box answered with Play Again at a fixed place
    kStartGame,        // a box answered with Start Game
    kOkOrYes,          // a box answered with OK or Yes
    kOrderUpPanel,     // the first bidding round
    kTableMarker,      // the table itself
};

// A scan: a picture looked for in an area of the capture, and the answer of the box it finds.
struct PictureScan {
    Scan scan;
    screen::CExtBitmap CEuchreBoard::*picture;  // null for the scans that search their own way
    screen::ScanArea area;
    double tolerance;
    std::optional<BoxAnswer> box;  // none for the bidding panels and the table marker
};

// Every scan, in the order tried.
std::span<const PictureScan> Scans();
// The scan's row; scan must not be Scan::kNone.
const PictureScan& ScanRow(Scan scan);

struct ScanHit {
    Scan scan = Scan::kNone;
    POINT at;  // where the picture matched; (0, 0) for the orange box
};

// The first position of the area at which the picture matches the capture (key colour pure red).
std::optional<POINT> FindInArea(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture,
                                const screen::ScanArea& area, double tolerance = kBoxTolerance);

// The first scan, in order, that matches the capture. The orange box is looked for in the game
// screen's last window snapshot, without clicking.
ScanHit FindFirstScreen(CEuchreBoard& board, const screen::CExtBitmap& capture);

}  // namespace board
