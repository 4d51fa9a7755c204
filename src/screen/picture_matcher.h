// Picture matching by colour distance: the definition of a match (CExtBitmap::MatchAt, defined in
// this header's source file) and PictureMatcher, the fast matcher that gives the same verdict at
// many positions, side by side; and the blocks of positions that the searches try, in their order.
//
// A picture matches with its top-left corner at (x, y) of a screen picture when every picture
// pixel not of the key colour lies within the tolerance (Euclidean, in RGB) of the screen pixel
// under it, a screen pixel outside the screen picture being black, and at least one pixel was
// compared.
// Thread rule: no state of its own; a matcher is used by one thread at a time.
#pragma once

#include "platform/win_types.h"
#include "screen/ext_bitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace screen {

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
        if (found(value)) return value;
        if (value == last) return std::nullopt;
    }
}

// The first position of the area, in its order, at which matches(x, y) holds.
template <typename Matches>
std::optional<POINT> FirstPositionWhere(const ScanArea& area, Matches&& matches)
{
    std::optional<POINT> hit;
    FirstInRange(area.rowFirst, area.rowLast, [&](int y) {
        const auto matchesInRow = [&](int x) { return matches(x, y); };
        if (const std::optional<int> x = FirstInRange(area.colFirst, area.colLast, matchesInRow)) hit = POINT{*x, y};
        return hit.has_value();
    });
    return hit;
}

// A picture prepared to be tried at many positions: it gives the verdict of CExtBitmap::MatchAt
// from a list of the compared pixels made once, in whole-number arithmetic. Two pixels of
// contrasting colour are tried first, which settles most positions.
class PictureMatcher {
public:
    PictureMatcher(const CExtBitmap& picture, double tolerance, COLORREF keyColor);

    // A picture with no pixel to compare (an empty one: it failed to load) never matches.
    bool NeverMatches() const { return m_pixels.empty(); }
    // The picture matches with its top-left corner at capture point (x, y).
    bool MatchesAt(const CExtBitmap& capture, int x, int y) const;
    // The first position of the area, in its order, at which the picture matches. Each row's
    // positions are first screened by the first two compared pixels, four at a time.
    std::optional<POINT> FindFirst(const CExtBitmap& capture, const ScanArea& area) const;

private:
    struct ComparedPixel {
        int x;
        int y;
        std::uint32_t pixel;  // 0x00RRGGBB
    };
    // Whether every compared pixel lies inside the capture with the corner at (x, y).
    bool FitsAt(const CExtBitmap& capture, int x, int y) const;
    // MatchesAt for a corner at which the picture fits inside the capture.
    bool MatchesInside(const CExtBitmap& capture, int x, int y) const;
    // The first column of the area's row y, in the area's order, at which the picture matches;
    // the candidates cover the columns at which it fits inside the capture.
    class CandidateRow;
    std::optional<int> FirstInRow(const CExtBitmap& capture, const ScanArea& area, int y,
                                  CandidateRow& candidates) const;

    // The candidate corners of one row of a search: the columns fitFirst .. fitLast at which the
    // first two compared pixels both lie within the tolerance.
    class CandidateRow {
    public:
        static constexpr int kNone = -1;
        CandidateRow(const PictureMatcher& matcher, const CExtBitmap& capture, int fitFirst, int fitLast);
        // Screens the row of corners y, which must fit inside the capture.
        void Screen(int y);
        // The first candidate column from `from` to `to` (both included) going by step (+1 or -1);
        // kNone when there is none. Both ends lie within fitFirst .. fitLast unless the run is empty.
        int Next(int from, int to, int step) const;
        int FitFirst() const { return m_fitFirst; }
        int FitLast() const { return m_fitFirst + static_cast<int>(m_marks.size()) - 1; }

    private:
        const PictureMatcher& m_matcher;
        const CExtBitmap& m_capture;
        int m_fitFirst;
        std::vector<std::uint8_t> m_marks;
    };

    std::vector<ComparedPixel> m_pixels;
    int m_maxSquaredDistance;
    // The compared pixels lie in columns 0 .. m_extent.cx - 1 and rows 0 .. m_extent.cy - 1.
    SIZE m_extent;
};

}  // namespace screen
