// Which part of the game window one table search looks at. While the table has not been found,
// successive searches rotate through six areas that together cover the window (four quarters and
// two strips through the centre); once found, each search looks only around the last hit.
// Areas are window-relative and inclusive on all four sides.
// Thread rule: pure functions; callable from any thread.
#pragma once

#include "platform/win_types.h"

namespace screen {

constexpr int kFirstSearchPhase = 1;
constexpr int kRotatingSearchPhases = 6;
constexpr int kTrackingSearchPhase = 7;

// The phase after `lastPhase`: the next of the rotation 1 .. 6 (1 after 6 and after 7), or the
// tracking phase 7 while the origin found by the last search still holds.
int NextSearchPhase(int lastPhase, bool originFound);

// The area of the phase in a window of that outer size (halves rounded toward zero):
// 1 to 4 the top-left, top-right, bottom-left and bottom-right quarters, 5 a vertical strip 61
// pixels wide and 6 a horizontal strip 61 pixels high through the centre, 7 a 51 x 51 square
// centred on the last hit.
RECT SearchArea(int phase, SIZE windowSize, POINT lastHit);

}  // namespace screen
