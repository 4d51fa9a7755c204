#include "screen/template_search.h"

#include "platform/resources.h"
#include "screen/pixel_filters.h"
#include "screen/window_snapshot.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace screen {

namespace {

// A rectangle of an image's pixels, searched where it lies, without a copy.
struct PixelView {
    const std::uint32_t* topLeft = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t rowLength = 0;  // pixels from one row to the next

    const std::uint32_t* Row(int y) const { return topLeft + y * rowLength; }
};

PixelView WholeImage(const platform::Image& image)
{
    return PixelView{image.pixels.data(), image.width, image.height, image.width};
}

// Whether every template pixel's channels lie within the tolerance of the area's, with the
// template's top-left corner at (x, y) of the area.
bool TemplateMatchesAt(const PixelView& area, const PixelView& templ, int x, int y, int tolerance)
{
    for (int row = 0; row < templ.height; ++row) {
        const std::uint32_t* areaRow = area.Row(y + row) + x;
        const std::uint32_t* templateRow = templ.Row(row);
        for (int column = 0; column < templ.width; ++column)
            if (!WithinChannelTolerance(areaRow[column], templateRow[column], tolerance)) return false;
    }
    return true;
}

// The template pixel whose colour is farthest from the top-left one: with it, the top-left pixel
// screens out most positions of a plain area of either colour.
POINT ContrastingPixel(const PixelView& templ)
{
    const std::uint32_t first = templ.Row(0)[0];
    POINT farthest{0, 0};
    int farthestDistance = -1;
    for (int y = 0; y < templ.height; ++y) {
        for (int x = 0; x < templ.width; ++x) {
            if (const int distance = SquaredPixelDistance(templ.Row(y)[x], first); distance > farthestDistance) {
                farthestDistance = distance;
                farthest = POINT{x, y};
            }
        }
    }
    return farthest;
}

// The first position of the template in the area, rows from the top and each row from the left.
// Each row's positions are screened by two template pixels, four at a time; only the positions
// left are compared in full.
bool FindTemplateIn(const PixelView& area, const PixelView& templ, POINT& out, int tolerance)
{
    if (area.width <= 0 || area.height <= 0 || templ.width <= 0 || templ.height <= 0 || templ.width > area.width ||
        templ.height > area.height)
        return false;
    const int positions = area.width - templ.width + 1;
    const POINT contrast = ContrastingPixel(templ);
    std::vector<std::uint8_t> candidates(static_cast<std::size_t>(positions));
    std::vector<std::uint8_t> contrastFits(static_cast<std::size_t>(positions));
    for (int y = 0; y + templ.height <= area.height; ++y) {
        MarkWithinChannelTolerance(area.Row(y), positions, templ.Row(0)[0], tolerance, candidates.data());
        MarkWithinChannelTolerance(area.Row(y + contrast.y) + contrast.x, positions, templ.Row(contrast.y)[contrast.x],
                                   tolerance, contrastFits.data());
        for (std::size_t i = 0; i < candidates.size(); ++i) candidates[i] &= contrastFits[i];
        for (const std::uint8_t* next = candidates.data();
             (next = static_cast<const std::uint8_t*>(
                  std::memchr(next, 1, candidates.size() - static_cast<std::size_t>(next - candidates.data()))));
             ++next) {
            const int x = static_cast<int>(next - candidates.data());
            if (TemplateMatchesAt(area, templ, x, y, tolerance)) {
                out = POINT{x + templ.width / 2, y + templ.height / 2};
                return true;
            }
        }
    }
    return false;
}

// The area (left, top, right, bottom) of the state's snapshot, in place when it lies wholly inside
// the snapshot; otherwise cut into `cut` (pixels outside the snapshot black) and viewed there.
PixelView SnapshotArea(const FinderState& state, int left, int top, int right, int bottom, platform::Image& cut)
{
    const platform::Image& snapshot = state.windowSnapshot;
    const int x = left - state.snapshotOrigin.x;
    const int y = top - state.snapshotOrigin.y;
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (!snapshot.Empty() && width > 0 && height > 0 && x >= 0 && y >= 0 && x + width <= snapshot.width &&
        y + height <= snapshot.height)
        return PixelView{snapshot.pixels.data() + static_cast<std::ptrdiff_t>(y) * snapshot.width + x, width, height,
                         snapshot.width};
    CropBitmap(snapshot, x, y, x + width - 1, y + height - 1, cut);
    return WholeImage(cut);
}

bool InRange(int value, int centre, int tolerance)
{
    return value >= centre - tolerance && value <= centre + tolerance;
}

bool NearColor(std::uint32_t pixel, int red, int green, int blue, int tolerance)
{
    return InRange(static_cast<int>(pixel & 0xFF), blue, tolerance) &&
           InRange(static_cast<int>((pixel >> 8) & 0xFF), green, tolerance) &&
           InRange(static_cast<int>((pixel >> 16) & 0xFF), red, tolerance);
}

int CountColorIn(const PixelView& view, COLORREF color, int tolerance)
{
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    int count = 0;
    for (int y = 0; y < view.height; ++y) {
        const std::uint32_t* row = view.Row(y);
        for (int x = 0; x < view.width; ++x) count += NearColor(row[x], red, green, blue, tolerance) ? 1 : 0;
    }
    return count;
}

}  // namespace

bool FindTemplate(const platform::Image& area, const platform::Image& templ, POINT& out, int matchTolerance)
{
    if (area.Empty() || templ.Empty()) return false;
    return FindTemplateIn(WholeImage(area), WholeImage(templ), out, matchTolerance);
}

int CountColorPixels(const platform::Image& bitmap, COLORREF color, int tolerance)
{
    if (bitmap.Empty()) return 0;
    return CountColorIn(WholeImage(bitmap), color, tolerance);
}

bool FindTemplateInArea(const platform::Desktop& desktop, const FinderState& state, HWND window,
                        const platform::Image& templ, POINT& out, int left, int top, int right, int bottom)
{
    platform::Image cut;
    POINT found;
    if (window == desktop.DesktopWindow()) {
        CaptureArea(desktop, state, window, left, top, right, bottom, cut);
        if (!FindTemplate(cut, templ, found, state.matchTolerance)) return false;
    } else if (templ.Empty() || !FindTemplateIn(SnapshotArea(state, left, top, right, bottom, cut), WholeImage(templ),
                                                found, state.matchTolerance)) {
        return false;
    }
    out = POINT{found.x + left, found.y + top};
    return true;
}

bool FindBitmapInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, int resourceId,
                      POINT& out, RECT area)
{
    const platform::Image templ = platform::LoadBitmapResource(resourceId);
    return FindTemplateInArea(desktop, state, window, templ, out, area.left, area.top, area.right, area.bottom);
}

int CountColorInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, COLORREF color, RECT area,
                     int tolerance)
{
    platform::Image cut;
    if (window == desktop.DesktopWindow()) {
        CaptureArea(desktop, state, window, area.left, area.top, area.right, area.bottom, cut);
        return CountColorPixels(cut, color, tolerance);
    }
    return CountColorIn(SnapshotArea(state, area.left, area.top, area.right, area.bottom, cut), color, tolerance);
}

}  // namespace screen
