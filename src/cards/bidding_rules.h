// The two bidding decisions, made from the hand alone, and the hand statistics they rest on.
// Pure functions of one table state. "The up card" is the south slot and "the up suit" its suit:
// while the order-up panel shows, the turned-up card. The bright flag plays no part in bidding.
#pragma once

#include "cards/table_state.h"
#include "platform/win_types.h"

#include <optional>

namespace rules {

// Hand cards of the up suit (the right bower counts, the left bower does not).
int CountUpSuit(const TableState& state);
int CountAces(const TableState& state);
int CountKings(const TableState& state);
BOOL HasRightBower(const TableState& state);
BOOL HasLeftBower(const TableState& state);

// Hand cards that beat the nine of `suit` with `suit` as trump: both bowers and the suit's ten
// to ace.
int CountTrumpStrength(const TableState& state, int suit);

// First round: TRUE to order the up card up, FALSE to pass.
BOOL ShouldOrderUp(const TableState& state);

// Second round: the suit to name (1 to 4) or Card::kSuitNone to pass, and its button's point.
struct NameTrumpChoice {
    int m_nSuit = Card::kSuitNone;
    POINT m_ptButton;
};

// Tries the offered suits in the order spades, clubs, diamonds, hearts: a suit of strength 3 or
// more; else pass when pass is offered; else a suit of strength 2 or more; else the first
// offered suit. Empty when the panel offers no button at all: there is nothing to click.
// The caller keeps the suit in TableState::m_nChosenSuit.
std::optional<NameTrumpChoice> ChooseTrumpToName(const TableState& state);

}  // namespace rules
