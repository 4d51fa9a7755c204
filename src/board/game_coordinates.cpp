/*
 * Places game points and the game area on the screen by adding the window's corner and the table
 * origin, with the same offsets in both functions so that clicks land where captures were read.
 */
#include "board/game_coordinates.h"

namespace board {

RECT GameRectOf(const RECT& windowRect, POINT origin)
{
    if (origin.x == 0 && origin.y == 0) return windowRect;
    RECT rect = windowRect;
    // Window left 100 and origin x 20 give 100 + 20 + 136 - 5 = 251.
    rect.left += origin.x + kGameAreaLeft - kGameOriginLeft;
    rect.top += origin.y - kGameOriginAbove + kGameAreaTop;
    rect.right = rect.left + kGameAreaWidth;
    rect.bottom = rect.top + kGameAreaHeight;
    return rect;
}

POINT GameToScreenPoint(POINT gamePoint, const RECT& windowRect, POINT origin)
{
    return POINT{gamePoint.x + windowRect.left + origin.x - kGameOriginLeft,
                 gamePoint.y + windowRect.top + origin.y - kGameOriginAbove};
}

}  // namespace board
