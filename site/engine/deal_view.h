// What the table shows of a deal from the south seat: the hand with its playable cards, the four
// slots, the trump indicator, the discard strip and the bidding panels. Boxes and scores are the
// engine's to add.
#pragma once

#include "site/engine/euchre_deal.h"
#include "site/render/table_view.h"

namespace site {

// The looks that vary from deal to deal without changing the game.
struct DealLook {
    HandLayout handLayout = HandLayout::kSpread;
    int trumpRowOffset = 0;  // 0..2
};

// True when the deal waits for the south seat: its bid, its discard or its card.
bool SouthToAct(const EuchreDeal& deal);

// The first round shows the turned-up card in the south slot; south's turn to play shows a
// face-down card there with the discard strip below it; south's discard as dealer shows the
// face-down card without the strip; a seat that sits out shows a greyed back; the trump indicator
// stands beside the maker's slot.
TableView DealView(const EuchreDeal& deal, const DealLook& look);

}  // namespace site
