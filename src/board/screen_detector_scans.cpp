#include "board/screen_detector_scans.h"

#include "board/screen_detector_name_trump.h"

#include <algorithm>

namespace board {

namespace {

int SquaredDistance(COLORREF a, COLORREF b)
{
    const int red = GetRValue(a) - GetRValue(b);
    const int green = GetGValue(a) - GetGValue(b);
    const int blue = GetBValue(a) - GetBValue(b);
    return red * red + green * green + blue * blue;
}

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
    {Scan::kFixedOk, &CEuchreBoard::m_tplButtonEdge, AtPoint(242, 262), kBoxTolerance},
    {Scan::kOtherScreen, &CEuchreBoard::m_tplOtherScreen, AtPoint(4, 172), kBoxTolerance},
    {Scan::kFixedOk2, &CEuchreBoard::m_tplButtonEdge, AtPoint(249, 262), kBoxTolerance},
    {Scan::kYesBox, &CEuchreBoard::m_tplYesBox, AtPoint(223, 250), kBoxTolerance},
    {Scan::kPlayAgainFixed, &CEuchreBoard::m_tplPlayAgainFixed, AtPoint(16, 215), kBoxTolerance},
    {Scan::kStartGame, &CEuchreBoard::m_tplStartGameBox, {115, 374, 57, 334}, kBoxTolerance},
    {Scan::kOkOrYes, &CEuchreBoard::m_tplOkButton, {250, 274, 200, 309}, kBoxTolerance},
    {Scan::kOrderUpPanel, &CEuchreBoard::m_tplOrderUpPanel, {54, 151, 40, 369}, kOrderUpTolerance},
    {Scan::kTableMarker, &CEuchreBoard::m_tplTableMarker, AtPoint(0, 0), kBoxTolerance},
};

}  // namespace

std::span<const PictureScan> Scans() { return kScans; }

PictureMatcher::PictureMatcher(const screen::CExtBitmap& picture, double tolerance)
    : m_squaredTolerance(tolerance * tolerance)
{
    const SIZE size = picture.GetSize();
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            if (const COLORREF color = picture.GetPixel(x, y); color != kDetectorKeyColor)
                m_pixels.push_back(ComparedPixel{x, y, color});
    if (m_pixels.size() < 2)
        return;
    // Second: the pixel that differs most from the first, so that a plain area of either colour
    // fails on one of the two.
    auto contrast = m_pixels.begin() + 1;
    for (auto it = contrast; it != m_pixels.end(); ++it)
        if (SquaredDistance(it->color, m_pixels.front().color) > SquaredDistance(contrast->color, m_pixels.front().color))
            contrast = it;
    std::rotate(m_pixels.begin() + 1, contrast, contrast + 1);
}

bool PictureMatcher::MatchesAt(const screen::CExtBitmap& capture, int x, int y) const
{
    if (m_pixels.empty())
        return false;
    // Squared distances are whole numbers: comparing them says exactly what the Euclidean test says.
    for (const ComparedPixel& pixel : m_pixels)
        if (SquaredDistance(pixel.color, capture.GetPixel(x + pixel.x, y + pixel.y)) > m_squaredTolerance)
            return false;
    return true;
}

std::optional<POINT> FindInArea(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture,
                                const ScanArea& area, double tolerance)
{
    const PictureMatcher matcher(picture, tolerance);
    if (matcher.NeverMatches())
        return std::nullopt;
    return FirstPositionWhere(area, [&](int x, int y) { return matcher.MatchesAt(capture, x, y); });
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
