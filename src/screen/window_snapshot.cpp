/*
 * Copies pixels from the screen or from an earlier copy of it. SnapshotWindow and
 * SnapshotWindowPart read the screen into an image; CaptureArea later cuts areas out of the
 * state's snapshot through CropBitmap, or reads the screen through CaptureWindowArea when asked
 * for the desktop window. A cut is right only while the state holds a snapshot of the same window
 * together with its matching origin.
 */
#include "screen/window_snapshot.h"

#include <algorithm>
#include <optional>

namespace screen {

bool CaptureWindowArea(const platform::Desktop& desktop, HWND window, int left, int top, int right, int bottom,
                       platform::Image& out)
{
    // Emptied first, so the early returns below cannot leave an older picture behind.
    out = {};
    // The desktop window covers the screen from its (0, 0), whatever rectangle a backend gives it.
    const std::optional<RECT> windowRect =
        window == desktop.DesktopWindow() ? std::optional<RECT>(RECT{}) : desktop.WindowRect(window);
    if (!windowRect) return false;
    // The inclusive right and bottom become exclusive by the + 1. With the window at left 100,
    // columns 10 to 19 become 110 to 120, 10 pixels wide.
    const RECT screenArea{windowRect->left + left, windowRect->top + top, windowRect->left + right + 1,
                          windowRect->top + bottom + 1};
    if (IsRectEmpty(screenArea)) return false;
    return desktop.Capture(screenArea, out);
}

bool CropBitmap(const platform::Image& source, int left, int top, int right, int bottom, platform::Image& out)
{
    // This also empties the source if both are the same image, so out must be a different one.
    out = {};
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    if (source.Empty() || width < 1 || height < 1) return false;
    out.width = width;
    out.height = height;
    // Zero is black; the loop below overwrites just the part that the source covers. With left =
    // -2, source column 0 lands in column 2 and columns 0 and 1 stay black.
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The rows and columns of the area that lie inside the source.
    const int firstX = std::max(left, 0);
    const int endX = std::min(right + 1, source.width);
    const int firstY = std::max(top, 0);
    const int endY = std::min(bottom + 1, source.height);
    for (int y = firstY; y < endY; ++y)
        for (int x = firstX; x < endX; ++x) out.At(x - left, y - top) = source.At(x, y);
    return true;
}

void CaptureArea(const platform::Desktop& desktop, const FinderState& state, HWND window, int left, int top, int right,
                 int bottom, platform::Image& out)
{
    // For other windows the handle is not used any further: the pixels come from whatever window
    // the state's snapshot was taken of. Subtracting the origin turns window positions into
    // snapshot positions, so with the origin at x = 200, window column 210 is snapshot column 10.
    if (window == desktop.DesktopWindow())
        CaptureWindowArea(desktop, window, left, top, right, bottom, out);
    else
        CropBitmap(state.windowSnapshot, left - state.snapshotOrigin.x, top - state.snapshotOrigin.y,
                   right - state.snapshotOrigin.x, bottom - state.snapshotOrigin.y, out);
}

void SnapshotWindow(const platform::Desktop& desktop, HWND window, platform::Image& snapshot)
{
    const std::optional<RECT> windowRect = desktop.WindowRect(window);
    snapshot = {};
    if (!windowRect) return;
    // The screen rectangle is passed as an area of the desktop window, whose corner is (0, 0). Its
    // right and bottom count as inclusive here, so a window from 100 to 900 gives 801 columns. The
    // picture starts at the window's corner, which CaptureArea reads correctly with a snapshot
    // origin of (0, 0).
    CaptureWindowArea(desktop, desktop.DesktopWindow(), windowRect->left, windowRect->top, windowRect->right,
                      windowRect->bottom, snapshot);
}

void SnapshotWindowPart(const platform::Desktop& desktop, const RECT& windowRect, const RECT& part, FinderState& state)
{
    const RECT inside{std::max(part.left, 0), std::max(part.top, 0), std::min(part.right, windowRect.Width()),
                      std::min(part.bottom, windowRect.Height())};
    // Stored with the cut corner, not the requested one, because the snapshot's first pixel lies
    // there: a part starting at left = -5 gets origin 0.
    state.snapshotOrigin = POINT{inside.left, inside.top};
    // The snapshot's memory is reused from one update to the next.
    if (inside.right < inside.left || inside.bottom < inside.top ||
        !desktop.Capture(RECT{windowRect.left + inside.left, windowRect.top + inside.top,
                              windowRect.left + inside.right + 1, windowRect.top + inside.bottom + 1},
                         state.windowSnapshot))
        state.windowSnapshot = {};
}

}  // namespace screen
