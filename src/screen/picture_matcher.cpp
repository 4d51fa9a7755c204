/*
 * Prepares a picture once as a flat list of its non-key pixels, then tries that list at many
 * corners of a capture. Construction orders the list so that its first two pixels reject the most
 * corners. A search splits each row into columns where the picture lies inside the capture and
 * columns where it overhangs. The inside run is screened in bulk and compared through raw
 * pointers, the overhang goes pixel by pixel through GetPixel, and the area's order is kept across
 * both.
 */
#include "screen/picture_matcher.h"

#include "platform/image.h"
#include "screen/color_vector.h"
#include "screen/pixel_filters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace screen {

// The definition of a match, pixel by pixel in double precision; PictureMatcher below must give
// its verdict everywhere.
bool CExtBitmap::MatchAt(const CExtBitmap& screen, int dx, int dy, COLORREF keyColor, double maxDistance) const
{
    if (m_nHeight < 1) return false;
    // Stays false when every pixel has the key colour, so a fully masked picture matches nowhere.
    bool compared = false;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const COLORREF templatePixel = PixelAt(x, y);
            if (templatePixel == keyColor) continue;
            if (ColorDistance(templatePixel, screen.GetPixel(x + dx, y + dy)) > maxDistance) return false;
            compared = true;
        }
    }
    return compared;
}

PictureMatcher::PictureMatcher(const CExtBitmap& picture, double tolerance, COLORREF keyColor)
    : m_maxSquaredDistance(MaxSquaredDistanceWithin(tolerance))
{
    const SIZE size = picture.GetSize();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (const COLORREF color = picture.GetPixel(x, y); color != keyColor) {
                m_pixels.push_back(ComparedPixel{x, y, platform::PixelFromColor(color)});
                // Key-coloured right and bottom margins are left out: if the last compared pixels
                // lie in column 6 and row 3 of a 10 x 10 picture, the extent is 7 x 4, and the
                // margin may overhang the capture.
                m_extent = SIZE{std::max(m_extent.cx, x + 1), std::max(m_extent.cy, y + 1)};
            }
        }
    }
    if (m_pixels.size() < 2) return;
    // Second: the pixel that differs most from the first, so that a plain area of either colour
    // fails on one of the two.
    const std::uint32_t first = m_pixels.front().pixel;
    auto contrast = m_pixels.begin() + 1;
    for (auto it = contrast; it != m_pixels.end(); ++it)
        if (SquaredPixelDistance(it->pixel, first) > SquaredPixelDistance(contrast->pixel, first)) contrast = it;
    // Moves the chosen pixel to index 1 and shifts those before it back by one. The verdict
    // doesn't depend on the order, since all pixels must pass.
    std::rotate(m_pixels.begin() + 1, contrast, contrast + 1);
}

bool PictureMatcher::FitsAt(const CExtBitmap& capture, int x, int y) const
{
    const SIZE size = capture.GetSize();
    // Summed in 64 bits, so a corner near the largest int can't wrap round and seem to fit.
    return x >= 0 && y >= 0 && std::int64_t{x} + m_extent.cx <= size.cx && std::int64_t{y} + m_extent.cy <= size.cy;
}

bool PictureMatcher::MatchesInside(const CExtBitmap& capture, int x, int y) const
{
    // No bounds are checked from here on, so callers must have established the fit. An empty list
    // would pass, so they rule that out too.
    const std::uint32_t* corner = capture.Row(y) + x;
    const std::ptrdiff_t rowLength = capture.GetSize().cx;
    for (const ComparedPixel& compared : m_pixels)
        if (SquaredPixelDistance(compared.pixel, corner[compared.y * rowLength + compared.x]) > m_maxSquaredDistance)
            return false;
    return true;
}

bool PictureMatcher::MatchesAt(const CExtBitmap& capture, int x, int y) const
{
    if (m_pixels.empty()) return false;
    if (FitsAt(capture, x, y)) return MatchesInside(capture, x, y);
    // Partly outside the capture: the pixels there are black.
    for (const ComparedPixel& compared : m_pixels) {
        const std::uint32_t pixel = platform::PixelFromColor(capture.GetPixel(x + compared.x, y + compared.y));
        if (SquaredPixelDistance(compared.pixel, pixel) > m_maxSquaredDistance) return false;
    }
    return true;
}

std::optional<POINT> PictureMatcher::FindFirst(const CExtBitmap& capture, const ScanArea& area) const
{
    if (m_pixels.empty()) return std::nullopt;
    // The columns of the area at which the picture fits inside the capture, whatever the row.
    const int fitFirst = std::max(std::min(area.colFirst, area.colLast), 0);
    // A capture 100 wide and an extent of 7 give 93 as the last fitting column. An extent wider
    // than the capture gives a negative value and so an empty run.
    const int fitLast = std::min(std::max(area.colFirst, area.colLast), capture.GetSize().cx - m_extent.cx);
    // Built once per search, so all rows share one marks buffer.
    CandidateRow candidates(*this, capture, fitFirst, fitLast);
    std::optional<POINT> hit;
    FirstInRange(area.rowFirst, area.rowLast, [&](int y) {
        if (const std::optional<int> x = FirstInRow(capture, area, y, candidates)) hit = POINT{*x, y};
        return hit.has_value();
    });
    return hit;
}

std::optional<int> PictureMatcher::FirstInRow(const CExtBitmap& capture, const ScanArea& area, int y,
                                              CandidateRow& candidates) const
{
    const auto matchesAt = [&](int x) { return MatchesAt(capture, x, y); };
    const bool rowFits = y >= 0 && std::int64_t{y} + m_extent.cy <= capture.GetSize().cy;
    if (!rowFits || candidates.FitFirst() > candidates.FitLast())
        return FirstInRange(area.colFirst, area.colLast, matchesAt);
    candidates.Screen(y);
    // In the area's order: the columns before the fitting run, the run, the columns after it.
    const int step = area.colFirst <= area.colLast ? 1 : -1;
    const int runFirst = step > 0 ? candidates.FitFirst() : candidates.FitLast();
    const int runLast = step > 0 ? candidates.FitLast() : candidates.FitFirst();
    // FirstInRange includes both ends and picks its own direction, so an empty stretch can't be
    // passed to it; hence this test and the one after the run. With columns -2 to 5 and a fitting
    // run 0 to 3, it tries -2 and -1 here, then the run, then 4 and 5.
    if (runFirst != area.colFirst)
        if (const std::optional<int> x = FirstInRange(area.colFirst, runFirst - step, matchesAt)) return x;
    for (int x = candidates.Next(runFirst, runLast, step); x != CandidateRow::kNone;
         x = candidates.Next(x + step, runLast, step))
        if (MatchesInside(capture, x, y)) return x;
    if (runLast != area.colLast) return FirstInRange(runLast + step, area.colLast, matchesAt);
    return std::nullopt;
}

PictureMatcher::CandidateRow::CandidateRow(const PictureMatcher& matcher, const CExtBitmap& capture, int fitFirst,
                                           int fitLast)
    : m_matcher(matcher),
      m_capture(capture),
      m_fitFirst(fitFirst),
      m_marks(static_cast<std::size_t>(std::max(fitLast - fitFirst + 1, 0)))
{}

void PictureMatcher::CandidateRow::Screen(int y)
{
    const auto& pixels = m_matcher.m_pixels;
    const ComparedPixel& first = pixels.front();
    const ComparedPixel& second = pixels.size() > 1 ? pixels[1] : first;
    // Mark i stands for corner column m_fitFirst + i. Each pointer is shifted by its own pixel's
    // offset, so both advance with the same corner. A single-pixel picture is simply tested twice.
    MarkBothWithinSquaredDistance(m_capture.Row(y + first.y) + m_fitFirst + first.x, first.pixel,
                                  m_capture.Row(y + second.y) + m_fitFirst + second.x, second.pixel,
                                  static_cast<int>(m_marks.size()), m_matcher.m_maxSquaredDistance, m_marks.data());
}

int PictureMatcher::CandidateRow::Next(int from, int to, int step) const
{
    if (step > 0) {
        // Reached when the caller steps past the last column; returning here keeps the length
        // below positive.
        if (from > to) return kNone;
        const std::uint8_t* start = m_marks.data() + (from - m_fitFirst);
        // Relies on marks being exactly 0 or 1.
        const void* found = std::memchr(start, 1, static_cast<std::size_t>(to - from + 1));
        return found ? from + static_cast<int>(static_cast<const std::uint8_t*>(found) - start) : kNone;
    }
    for (int x = from; x >= to; --x)
        if (m_marks[static_cast<std::size_t>(x - m_fitFirst)] != 0) return x;
    return kNone;
}

}  // namespace screen
