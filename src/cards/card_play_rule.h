// The card to play, or to discard, chosen from the playable (bright) hand cards, the east, west
// and north slots, trump and the discard flag. The suit led, the trick history and the partner's
// place in the trick play no part. A pure function of one table state.
#pragma once

#include "cards/table_state.h"

namespace rules {

// True when a card was chosen; `index` is then its place in the hand. `index` is set to 0 first
// and stays 0 when nothing is playable.
bool ChooseCard(const TableState& state, int& index);

}  // namespace rules
