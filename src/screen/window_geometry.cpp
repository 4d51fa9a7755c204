/*
 * Works out where window-relative points lie on the screen, climbs from a window to its top-level
 * ancestor and measures distances, keeping nothing between calls.
 */
#include "screen/window_geometry.h"

#include <cmath>

namespace screen {

std::optional<POINT> WindowToScreen(const platform::Desktop& desktop, HWND window, int x, int y)
{
    const std::optional<RECT> windowRect = desktop.WindowRect(window);
    if (!windowRect) return std::nullopt;
    return POINT{x + windowRect->left, y + windowRect->top};
}

bool WindowPointToScreen(const platform::Desktop& desktop, HWND window, POINT& point)
{
    const std::optional<POINT> screenPoint = WindowToScreen(desktop, window, point.x, point.y);
    if (!screenPoint) return false;
    point = *screenPoint;
    return true;
}

HWND GetTopLevelAncestor(const platform::Desktop& desktop, HWND window)
{
    const HWND desktopWindow = desktop.DesktopWindow();
    if (window == kNoWindow || window == desktopWindow) return window;
    // Each pass makes the parent the current window and asks for its parent in turn. The desktop
    // window ends the climb as no window does, so the result is the last window below it.
    for (HWND parent = desktop.Parent(window); parent != kNoWindow && parent != desktopWindow;
         parent = desktop.Parent(window))
        window = parent;
    return window;
}

float PointDistance(int x1, int y1, int x2, int y2)
{
    // Widened before subtracting, because the difference of two ints can exceed the int range.
    // From (0, 0) to (3, 4) the sum is 9 + 16 = 25 and the distance 5.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace screen
