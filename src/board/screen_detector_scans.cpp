/*
 * Finds which screen a capture shows by walking one constant table from top to bottom and stopping
 * at the first match, so a row's position is its priority. The hit carries only the scan's number
 * and a point; the detector then passes that number to ScanRow to fetch the answer from the same
 * table. This works only while numbers and positions agree, which is checked at compile time. The
 * table marker stands last, so a box or bidding panel lying over the table is reported in its
 * place.
 */
#include "board/screen_detector_scans.h"

#include "board/picture_ids.h"
#include "board/screen_detector_name_trump.h"

#include <cstddef>

namespace board {

namespace {

using Table = TableOnAnswer;
using Games = GameCountOnAnswer;
using State = StateOnAnswer;

// Every scan, in the order tried. A click offset counts capture pixels from where the scan's
// picture matched; a fixed click is a game point.
// clang-format off
constexpr PictureScan kScans[] = {
    {Scan::kNoticePanel, &CEuchreBoard::m_tplNoticePanel, {80, 289, 70, 349}, kBoxTolerance,
     BoxAnswer{.table = Table::kLeft}},
    {Scan::kGameEnd, &CEuchreBoard::m_tplGameEndBox, {40, 214, 22, 167}, kBoxTolerance,
     BoxAnswer{.state = State::kTakeKept,
               .games = Games::kCountedOnce,
               .button = {FromButtonFoundIn(&CEuchreBoard::m_tplOkButton, {200, 299, 100, 309}, 5, 5), IDB_HINT_OK}}},
    {Scan::kOrangeBox, nullptr, {}, 0.0,
     BoxAnswer{.state = State::kTakeKept, .games = Games::kSkipped, .button = {kOrangeButton, IDB_HINT_OK}}},
    {Scan::kJoinRequest, &CEuchreBoard::m_tplJoinRequest, {278, 30, 337, 131}, kBoxTolerance,
     BoxAnswer{.button = {FromHit(0, 100), IDB_HINT_YES},
               .otherButton = {FromHit(50, 100), IDB_HINT_NO},
               .otherButtonWhen = {.optionClear = &Board::m_bAllowJoin}}},
    {Scan::kSeatEmpty, &CEuchreBoard::m_tplSeatEmpty, {375, 120, 385, 126}, kBoxTolerance,
     BoxAnswer{.button = {FromHit(0, 0), IDB_HINT_USE_COMPUTER},
               .otherButton = {FromHit(-143, 0), IDB_HINT_WAIT_FOR_PLAYER},
               .otherButtonWhen = {.optionClear = &Board::m_bUseRobot}}},
    {Scan::kOkOverTable, &CEuchreBoard::m_tplOkButton, {175, 379, 75, 274}, kBoxTolerance,
     BoxAnswer{.state = State::kTakeFullTrick,
               .table = Table::kShownUnderABox,
               .button = {FromHit(0, 0), IDB_HINT_OK},
               .pressFirst = true}},
    {Scan::kNameTrumpPanel, nullptr, {}, 0.0, std::nullopt},
    {Scan::kPlayAgainBox, &CEuchreBoard::m_tplPlayAgainBox, {90, 299, 36, 309}, kBoxTolerance,
     BoxAnswer{.state = State::kReset, .button = {FromHit(5, 0), IDB_HINT_PLAY_AGAIN}, .pressFirst = true}},
    {Scan::kNoBox, &CEuchreBoard::m_tplNoBox, {160, 21, 337, 71}, kBoxTolerance,
     BoxAnswer{.button = {FromHit(-20, 28), IDB_HINT_NO}}},
    {Scan::kFixedOk, &CEuchreBoard::m_tplButtonEdge, screen::AtPoint(242, 262), kBoxTolerance,
     BoxAnswer{.button = {AtGamePoint(399, 279), IDB_HINT_OK}, .pressFirst = true}},
    {Scan::kOtherScreen, &CEuchreBoard::m_tplOtherScreen, screen::AtPoint(4, 172), kBoxTolerance, BoxAnswer{}},
    {Scan::kFixedOk2, &CEuchreBoard::m_tplButtonEdge, screen::AtPoint(249, 262), kBoxTolerance,
     BoxAnswer{.button = {AtGamePoint(406, 279), IDB_HINT_OK}, .pressFirst = true}},
    {Scan::kYesBox, &CEuchreBoard::m_tplYesBox, screen::AtPoint(223, 250), kBoxTolerance,
     BoxAnswer{.button = {AtGamePoint(381, 261), IDB_HINT_YES}, .pressFirst = true}},
    {Scan::kPlayAgainFixed, &CEuchreBoard::m_tplPlayAgainFixed, screen::AtPoint(16, 215), kBoxTolerance,
     BoxAnswer{.state = State::kReset, .button = {AtGamePoint(152, 221), IDB_HINT_PLAY_AGAIN}, .pressFirst = true}},
    {Scan::kStartGame, &CEuchreBoard::m_tplStartGameBox, {115, 374, 57, 334}, kBoxTolerance,
     BoxAnswer{.state = State::kReset, .button = {FromHit(0, 0), IDB_HINT_START_GAME}, .pressFirst = true}},
    {Scan::kOkOrYes, &CEuchreBoard::m_tplOkButton, {250, 274, 200, 309}, kBoxTolerance,
     BoxAnswer{.button = {FromHit(5, 5), IDB_HINT_OK},
               .otherButton = {FromHit(5, 5), IDB_HINT_YES},
               .otherButtonWhen = {.label = &CEuchreBoard::m_tplYesLabel, .labelOffset = {12, -3}},
               .pressFirst = true}},
    {Scan::kOrderUpPanel, &CEuchreBoard::m_tplOrderUpPanel, {54, 151, 40, 369}, kOrderUpTolerance, std::nullopt},
    {Scan::kTableMarker, &CEuchreBoard::m_tplTableMarker, screen::AtPoint(0, 0), kBoxTolerance, std::nullopt},
};
// clang-format on

// Each scan stands at its own number's place, so that a scan's row is found by its number.
constexpr bool EachScanAtItsPlace()
{
    // Numbers start at 1 because kNone takes 0 and has no row: index 0 must hold kNoticePanel (1),
    // and index 17 must hold kTableMarker (18).
    for (std::size_t i = 0; i < std::size(kScans); ++i)
        if (static_cast<std::size_t>(kScans[i].scan) != i + 1) return false;
    return true;
}
// Moving a row without renumbering Scan stops the build here. The loop walks existing rows only,
// so a number added at the end of Scan needs its row added by hand.
static_assert(EachScanAtItsPlace());

}  // namespace

std::span<const PictureScan> Scans() { return kScans; }

// kGameEnd is 2 and so reads kScans[1]. For kNone the unsigned subtraction wraps to a huge index,
// so callers must rule it out first.
const PictureScan& ScanRow(Scan scan) { return kScans[static_cast<std::size_t>(scan) - 1]; }

std::optional<POINT> FindInArea(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture,
                                const screen::ScanArea& area, double tolerance)
{
    // The matcher is built for this one search, and an empty result means no position in the area
    // matched.
    return screen::PictureMatcher(picture, tolerance, kDetectorKeyColor).FindFirst(capture, area);
}

ScanHit FindFirstScreen(CEuchreBoard& board, const screen::CExtBitmap& capture)
{
    // Order decides between overlapping areas. An OK button at row 260, column 250 fits both
    // kOkOverTable and kOkOrYes; the earlier row takes it, leaving kOkOrYes the matches in columns
    // 275 to 309.
    for (const PictureScan& entry : kScans) {
        std::optional<POINT> hit;
        if (entry.scan == Scan::kOrangeBox) {
            // Only 'X' counts as found. The point is a filler, since this row's answer presses the
            // orange button without using the hit.
            if (board.m_screen.FindOrangeButton(false) == 'X') hit = POINT{0, 0};
        } else if (entry.scan == Scan::kNameTrumpPanel) {
            // This search brings its own area, pictures and tolerance, so the row's zero values
            // are not read.
            hit = FindNameTrumpPanel(board, capture);
        } else {
            // Each row that reaches this branch must name a picture, because a null member pointer
            // cannot be applied to the board.
            hit = FindInArea(board.*entry.picture, capture, entry.area, entry.tolerance);
        }
        if (hit) return ScanHit{entry.scan, *hit};
    }
    // The detector handles this kNone result as a missing table marker: it shows the waiting
    // status and counts a miss.
    return ScanHit{};
}

}  // namespace board
