// The table reader's bookkeeping over a table state: the trick index and the trick history.
// Plain functions over plain values: the reader calls them under the board lock.
#pragma once

#include "cards/card.h"
#include "cards/table_state.h"

namespace board {

// The four cards one reading saw on the table, as the history stores them. A seat where nothing
// was recognised holds an all-zero card (north, east, west) or the south slot as it now stands.
struct TrickCards {
    Card north;
    Card east;
    Card south;
    Card west;
};

// The trick index goes back to 0 when a new hand shows: five cards in the hand while the index is
// above 0 and our own seat takes part (the south slot is not a greyed back).
void RestartTrickIndexOnNewHand(TableState& state);

// Stores the reading's cards in the trick history. While the trump is known and the trick read
// last time was full, cards that differ from those in the current column start the next column
// (4 wraps to 0); otherwise the current column is overwritten. Returns true when the state is due
// to be kept (trump known and the last trick full), whether or not the index moved.
bool StoreTrick(TableState& state, const TrickCards& cards, bool lastTrickFull);

}  // namespace board
