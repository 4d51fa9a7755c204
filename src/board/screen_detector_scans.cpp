#include "board/screen_detector_scans.h"

#include "board/screen_detector_name_trump.h"

namespace board {

namespace {

// Every scan, in the order tried.
const PictureScan kScans[] = {
    {Scan::kNoticePanel, &CEuchreBoard::m_tplNoticePanel, {80, 289, 70, 349}, kBoxTolerance},
    {Scan::kGameEnd, &CEuchreBoard::m_tplGameEndBox, {40, 214, 22, 167}, kBoxTolerance},
    {Scan::kOrangeBox, nullptr, {}, 0.0},
    {Scan::kJoinRequest, &CEuchreBoard::m_tplJoinRequest, {278, 30, 337, 131}, kBoxTolerance},
    {Scan::kSeatEmpty, &CEuchreBoard::m_tplSeatEmpty, {375, 120, 385, 126}, kBoxTolerance},
    {Scan::kOkOverTable, &CEuchreBoard::m_tplOkButton, {175, 379, 75, 274}, kBoxTolerance},
    {Scan::kNameTrumpPanel, nullptr, {}, 0.0},
    {Scan::kPlayAgainBox, &CEuchreBoard::m_tplPlayAgainBox, {90, 299, 36, 309}, kBoxTolerance},
    {Scan::kNoBox, &CEuchreBoard::m_tplNoBox, {160, 21, 337, 71}, kBoxTolerance},
    {Scan::kFixedOk, &CEuchreBoard::m_tplButtonEdge, screen::AtPoint(242, 262), kBoxTolerance},
    {Scan::kOtherScreen, &CEuchreBoard::m_tplOtherScreen, screen::AtPoint(4, 172), kBoxTolerance},
    {Scan::kFixedOk2, &CEuchreBoard::m_tplButtonEdge, screen::AtPoint(249, 262), kBoxTolerance},
    {Scan::kYesBox, &CEuchreBoard::m_tplYesBox, screen::AtPoint(223, 250), kBoxTolerance},
    {Scan::kPlayAgainFixed, &CEuchreBoard::m_tplPlayAgainFixed, screen::AtPoint(16, 215), kBoxTolerance},
    {Scan::kStartGame, &CEuchreBoard::m_tplStartGameBox, {115, 374, 57, 334}, kBoxTolerance},
    {Scan::kOkOrYes, &CEuchreBoard::m_tplOkButton, {250, 274, 200, 309}, kBoxTolerance},
    {Scan::kOrderUpPanel, &CEuchreBoard::m_tplOrderUpPanel, {54, 151, 40, 369}, kOrderUpTolerance},
    {Scan::kTableMarker, &CEuchreBoard::m_tplTableMarker, screen::AtPoint(0, 0), kBoxTolerance},
};

}  // namespace

std::span<const PictureScan> Scans() { return kScans; }

std::optional<POINT> FindInArea(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture,
                                const screen::ScanArea& area, double tolerance)
{
    return screen::PictureMatcher(picture, tolerance, kDetectorKeyColor).FindFirst(capture, area);
}

ScanHit FindFirstScreen(CEuchreBoard& board, const screen::CExtBitmap& capture)
{
    for (const PictureScan& entry : kScans) {
        std::optional<POINT> hit;
        if (entry.scan == Scan::kOrangeBox) {
            if (board.m_screen.FindOrangeButton(false) == 'X')
                hit = POINT{0, 0};
        } else if (entry.scan == Scan::kNameTrumpPanel) {
            hit = FindNameTrumpPanel(board, capture);
        } else {
            hit = FindInArea(board.*entry.picture, capture, entry.area, entry.tolerance);
        }
        if (hit)
            return ScanHit{entry.scan, *hit};
    }
    return ScanHit{};
}

}  // namespace board
