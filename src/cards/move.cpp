/*
 * Builds each move from a fixed arrow position on the board and a click point shifted from one the
 * caller read in the game.
 */
#include "cards/move.h"

namespace {

constexpr POINT kOrderUpMarker{30, 42};
constexpr POINT kPassOrNameMarker{188, 42};  // first-round pass and every second-round button

POINT Offset(POINT point, int dx, int dy) { return POINT{point.x + dx, point.y + dy}; }

}  // namespace

Move HandCardMove(int handIndex, POINT cardPoint)
{
    // Arrows stand 11 pixels apart: index 3 gives x = 156 + 33 = 189.
    return Move{POINT{156 + 11 * handIndex, 150}, Offset(cardPoint, 4, 4), handIndex};
}

Move OrderUpMove(POINT anchor) { return Move{kOrderUpMarker, Offset(anchor, 136, 6), kPanelButtonIndex}; }

Move FirstRoundPassMove(POINT anchor) { return Move{kPassOrNameMarker, Offset(anchor, 303, 6), kPanelButtonIndex}; }

Move NameTrumpMove(POINT buttonPoint) { return Move{kPassOrNameMarker, buttonPoint, kPanelButtonIndex}; }

bool IsSameHint(const Move& a, const Move& b) { return a.m_ptMarker == b.m_ptMarker && a.m_ptClick == b.m_ptClick; }
