// The decision of one reading, as a pure function of the table state: the bidding rules while a
// bidding panel is up, the card-play rule otherwise, and the move that carries the choice out.
#pragma once

#include "cards/move.h"
#include "cards/table_state.h"
#include "platform/win_types.h"

#include <optional>

namespace board {

// The move for the state: on the order-up panel, order it up or pass (the buttons reached from
// orderUpAnchor, in capture coordinates); otherwise on the name-trump panel, the suit to name or
// pass, written into state.m_nChosenSuit; otherwise the card to play or discard. Empty when the
// rules choose nothing (no playable card, or a name-trump panel without a button).
std::optional<Move> DecideMove(TableState& state, POINT orderUpAnchor);

// Whether the state shows one of the two bidding panels.
bool IsBiddingPanelUp(const TableState& state);

// Whether the state shows a card back in the player's own slot: the player's turn.
bool IsPlayersTurn(const TableState& state);

}  // namespace board
