// One proposed action: where the board draws its hint arrow, where the mouse clicks on the game,
// and which hand card it is (-1 for a bidding-panel button). A plain record; every field starts 0.
#pragma once

#include "platform/win_types.h"

struct Move {
    POINT m_ptMarker;  // top-left of the hint arrow, board client coordinates
    POINT m_ptClick;   // game coordinates
    int m_nHandIndex = 0;
};

inline constexpr int kPanelButtonIndex = -1;

// Play or discard hand card `handIndex` whose click point is `cardPoint`.
Move HandCardMove(int handIndex, POINT cardPoint);
// The first-round buttons, reached from the order-up panel's anchor (game coordinates).
Move OrderUpMove(POINT anchor);
Move FirstRoundPassMove(POINT anchor);
// A second-round button (a suit or pass) at `buttonPoint`.
Move NameTrumpMove(POINT buttonPoint);

// Two moves give the same hint when marker and click point agree; the hand index is ignored.
bool IsSameHint(const Move& a, const Move& b);
