// The screen detector's scans: which picture is looked for where, in which order, and the search
// that finds the first scan to match a capture of the game area. Answering a hit is the
// detector's own work (screen_detector.cpp).
//
// Positions are capture coordinates of the game area (capture pixel (cx, cy) is game point
// (cx + 136, cy + 6)) and name the point where a picture's top-left corner is laid.
// Thread rule: runs inside the table reading, under the board lock.
#pragma once

#include "board/euchre_board.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace board {

// The detector's pictures mark the pixels they do not compare in pure red.
constexpr COLORREF kDetectorKeyColor = RGB(255, 0, 0);
constexpr double kBoxTolerance = 70.0;
constexpr double kNameTrumpTolerance = 165.0;
constexpr double kOrderUpTolerance = 140.0;

// A block of positions tried row by row and, within a row, column by column. Each range runs
// from its first to its last value, both included, counting down when the first is the larger.
struct ScanArea {
    int rowFirst = 0;
    int rowLast = 0;
    int colFirst = 0;
    int colLast = 0;
};

constexpr ScanArea AtPoint(int x, int y) { return ScanArea{y, y, x, x}; }

// The first value from `first` to `last`, both included (counting down when first is the larger),
// for which found(value) holds.
template <typename Found>
std::optional<int> FirstInRange(int first, int last, Found&& found)
{
    const int step = first <= last ? 1 : -1;
    for (int value = first;; value += step) {
        if (found(value))
            return value;
        if (value == last)
            return std::nullopt;
    }
}

// The first position of the area, in its order, at which matches(x, y) holds.
template <typename Matches>
std::optional<POINT> FirstPositionWhere(const ScanArea& area, Matches&& matches)
{
    std::optional<POINT> hit;
    FirstInRange(area.rowFirst, area.rowLast, [&](int y) {
        const auto matchesInRow = [&](int x) { return matches(x, y); };
        if (const std::optional<int> x = FirstInRange(area.colFirst, area.colLast, matchesInRow))
            hit = POINT{*x, y};
        return hit.has_value();
    });
    return hit;
}

// A detector picture prepared to be tried at many positions: it gives the verdict of
// CExtBitmap::MatchAt (every pixel not of the key colour within the tolerance of the capture pixel
// under it, black outside the capture; no match without a pixel to compare), from a list of the
// compared pixels made once, in whole-number arithmetic. Two pixels of contrasting colour are
// tried first, which settles most positions.
class PictureMatcher {
public:
    PictureMatcher(const screen::CExtBitmap& picture, double tolerance, COLORREF keyColor = kDetectorKeyColor);

    // A picture with no pixel to compare (an empty one: it failed to load) never matches.
    bool NeverMatches() const { return m_pixels.empty(); }
    // The picture matches with its top-left corner at capture point (x, y).
    bool MatchesAt(const screen::CExtBitmap& capture, int x, int y) const;
    // The first position of the area, in its order, at which the picture matches. Each row's
    // positions are first screened by the first two compared pixels, four at a time.
    std::optional<POINT> FindFirst(const screen::CExtBitmap& capture, const ScanArea& area) const;

private:
    struct ComparedPixel {
        int x;
        int y;
        std::uint32_t pixel;  // 0x00RRGGBB
    };
    // Whether every compared pixel lies inside the capture with the corner at (x, y).
    bool FitsAt(const screen::CExtBitmap& capture, int x, int y) const;
    // MatchesAt for a corner at which the picture fits inside the capture.
    bool MatchesInside(const screen::CExtBitmap& capture, int x, int y) const;
    // The first column of the area's row y, in the area's order, at which the picture matches;
    // the candidates cover the columns at which it fits inside the capture.
    class CandidateRow;
    std::optional<int> FirstInRow(const screen::CExtBitmap& capture, const ScanArea& area, int y,
                                  CandidateRow& candidates) const;

    // The candidate corners of one row of a search: the columns fitFirst .. fitLast at which the
    // first two compared pixels both lie within the tolerance.
    class CandidateRow {
    public:
        static constexpr int kNone = -1;
        CandidateRow(const PictureMatcher& matcher, const screen::CExtBitmap& capture, int fitFirst, int fitLast);
        // Screens the row of corners y, which must fit inside the capture.
        void Screen(int y);
        // The first candidate column from `from` to `to` (both included) going by step (+1 or -1);
        // kNone when there is none. Both ends lie within fitFirst .. fitLast unless the run is empty.
        int Next(int from, int to, int step) const;
        int FitFirst() const { return m_fitFirst; }
        int FitLast() const { return m_fitFirst + static_cast<int>(m_marks.size()) - 1; }

    private:
        const PictureMatcher& m_matcher;
        const screen::CExtBitmap& m_capture;
        int m_fitFirst;
        std::vector<std::uint8_t> m_marks;
    };

    std::vector<ComparedPixel> m_pixels;
    int m_maxSquaredDistance;
    // The compared pixels lie in columns 0 .. m_extent.cx - 1 and rows 0 .. m_extent.cy - 1.
    SIZE m_extent;
};

// The first position of the area at which the picture matches the capture (key colour pure red).
std::optional<POINT> FindInArea(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture,
                                const ScanArea& area, double tolerance = kBoxTolerance);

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

struct ScanHit {
    Scan scan = Scan::kNone;
    POINT at;  // where the picture matched; (0, 0) for the orange box
};

// A scan that looks for one picture in an area of the capture.
struct PictureScan {
    Scan scan;
    screen::CExtBitmap CEuchreBoard::*picture;  // null for the scans that search their own way
    ScanArea area;
    double tolerance;
};

// Every scan, in the order tried.
std::span<const PictureScan> Scans();

// The first scan, in order, that matches the capture. The orange box is looked for in the game
// screen's last window snapshot, without clicking.
ScanHit FindFirstScreen(CEuchreBoard& board, const screen::CExtBitmap& capture);

}  // namespace board
