#include "screen/template_search.h"

#include "platform/resources.h"
#include "screen/cx_image.h"
#include "screen/window_snapshot.h"

#include <cstdlib>

namespace screen {

namespace {

// Whether every byte of the two runs differs by at most the tolerance. Blue, green and red
// share one tolerance, so a row of pixels compares as one run of bytes.
bool BytesWithin(const std::uint8_t* area, const std::uint8_t* templ, int count, int tolerance)
{
    for (int i = 0; i < count; ++i)
        if (std::abs(int{area[i]} - int{templ[i]}) > tolerance)
            return false;
    return true;
}

// Whether the template matches with its top-left corner at (x, y) of the area, rows compared
// from the template's top. Memory rows run bottom-up.
bool TemplateMatchesAt(const CxImage& area, const CxImage& templ, int x, int y, int tolerance)
{
    const int templateHeight = templ.GetImageHeight();
    const int rowLength = templ.GetImageWidth() * 3;
    for (int row = 0; row < templateHeight; ++row) {
        const std::uint8_t* areaRow = area.GetRowBits(area.GetImageHeight() - 1 - (y + row)) + x * 3;
        const std::uint8_t* templateRow = templ.GetRowBits(templateHeight - 1 - row);
        if (!BytesWithin(areaRow, templateRow, rowLength, tolerance))
            return false;
    }
    return true;
}

bool InRange(int value, int centre, int tolerance) { return value >= centre - tolerance && value <= centre + tolerance; }

}  // namespace

bool FindTemplate(const platform::Image& area, const platform::Image& templ, POINT& out, int matchTolerance)
{
    CxImage areaImage;
    CxImage templateImage;
    if (!areaImage.CopyFromBitmap(area) || !templateImage.CopyFromBitmap(templ))
        return false;
    const int lastX = areaImage.GetImageWidth() - templateImage.GetImageWidth();
    const int lastY = areaImage.GetImageHeight() - templateImage.GetImageHeight();
    for (int y = 0; y <= lastY; ++y) {
        for (int x = 0; x <= lastX; ++x) {
            if (TemplateMatchesAt(areaImage, templateImage, x, y, matchTolerance)) {
                out = POINT{x + templateImage.GetImageWidth() / 2, y + templateImage.GetImageHeight() / 2};
                return true;
            }
        }
    }
    return false;
}

int CountColorPixels(const platform::Image& bitmap, COLORREF color, int tolerance)
{
    CxImage image;
    if (!image.CopyFromBitmap(bitmap))
        return 0;
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    int count = 0;
    for (int row = 0; row < image.GetImageHeight(); ++row) {
        const std::uint8_t* pixel = image.GetRowBits(row);
        for (int x = 0; x < image.GetImageWidth(); ++x, pixel += 3) {
            if (InRange(pixel[0], blue, tolerance) && InRange(pixel[1], green, tolerance) &&
                InRange(pixel[2], red, tolerance))
                ++count;
        }
    }
    return count;
}

bool FindTemplateInArea(const platform::Desktop& desktop, const FinderState& state, HWND window,
                        const platform::Image& templ, POINT& out, int left, int top, int right, int bottom)
{
    platform::Image area;
    CaptureArea(desktop, state, window, left, top, right, bottom, area);
    POINT found;
    if (!FindTemplate(area, templ, found, state.matchTolerance))
        return false;
    out = POINT{found.x + left, found.y + top};
    return true;
}

bool FindBitmapInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, int resourceId,
                      POINT& out, RECT area)
{
    const platform::Image templ = platform::LoadBitmapResource(resourceId);
    return FindTemplateInArea(desktop, state, window, templ, out, area.left, area.top, area.right, area.bottom);
}

int CountColorInArea(const platform::Desktop& desktop, const FinderState& state, HWND window, COLORREF color,
                     RECT area, int tolerance)
{
    platform::Image bitmap;
    CaptureArea(desktop, state, window, area.left, area.top, area.right, area.bottom, bitmap);
    return CountColorPixels(bitmap, color, tolerance);
}

}  // namespace screen
