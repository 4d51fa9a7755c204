// Window-relative points on the screen, a window's top-level ancestor and two point helpers.
// Window-relative points count from the window rectangle's outer top-left corner, frame included.
// Thread rule: no state; callable from any thread.
#pragma once

#include "platform/desktop.h"
#include "platform/win_types.h"

#include <optional>

namespace screen {

// The screen point of the window point (x, y); nullopt when the window has no rectangle.
std::optional<POINT> WindowToScreen(const platform::Desktop& desktop, HWND window, int x, int y);

// Turns a window point into its screen point in place; false, the point untouched, when the
// window has no rectangle.
bool WindowPointToScreen(const platform::Desktop& desktop, HWND window, POINT& point);

// The top-level window that contains the window: the window itself when it has no parent below
// the desktop. No window gives no window, and the desktop window gives itself.
HWND GetTopLevelAncestor(const platform::Desktop& desktop, HWND window);

constexpr bool PointsEqual(int x1, int y1, int x2, int y2) { return x1 == x2 && y1 == y2; }

// The distance of two points in pixels.
float PointDistance(int x1, int y1, int x2, int y2);

}  // namespace screen
