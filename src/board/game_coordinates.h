// The frame shared by reading and clicking. A game point is measured from the point 5 pixels left
// of and 212 pixels above the table origin; the game area is the 410 x 390 rectangle whose top-left
// corner is game point (136, 6), and capture pixel (cx, cy) of it is game point (cx + 136, cy + 6).
// The table origin is window-relative, from the game window's outer top-left corner.
#pragma once

#include "platform/win_types.h"

namespace board {

constexpr int kGameAreaLeft = 136;  // game x of capture column 0
constexpr int kGameAreaTop = 6;     // game y of capture row 0
constexpr int kGameAreaWidth = 410;
constexpr int kGameAreaHeight = 390;
constexpr int kGameOriginLeft = 5;     // game (0, 0) lies this far left of the table origin
constexpr int kGameOriginAbove = 212;  // and this far above it

// The game point of capture pixel (cx, cy).
constexpr POINT CaptureToGame(int cx, int cy) { return POINT{cx + kGameAreaLeft, cy + kGameAreaTop}; }

// The screen rectangle of the game area, given the game window's rectangle and the table origin;
// the window's own rectangle while the origin is (0, 0) (the table not located).
RECT GameRectOf(const RECT& windowRect, POINT origin);

// The screen point of a game point.
POINT GameToScreenPoint(POINT gamePoint, const RECT& windowRect, POINT origin);

}  // namespace board
