// How the practice table's computer players bid and play: simple, sound rules of thumb.
// Pure functions of what the seat can see, so each choice is tested on its own.
#pragma once

#include "site/engine/euchre_rules.h"
#include "site/render/table_view.h"

#include <vector>

namespace site {

// Thresholds on HandStrength: order up or name a suit from kStrengthToBid on, go alone from
// kStrengthToGoAlone on.
constexpr int kStrengthToBid = 14;
constexpr int kStrengthToGoAlone = 20;

// What a hand is worth with `trump` as trump: right bower 6, left bower 5, trump ace or king 4,
// another trump 3, an ace of another suit 2.
int HandStrength(const std::vector<CardFace>& hand, int trump);

// First round: the worth of making the turned-up card's suit trump for a bidder. When the
// bidder deals, the up card joins the hand and the weakest card goes; when the bidder's partner
// deals, the card helps the team (+3); when an opponent deals, it helps them (-3).
enum class UpCardHolder { kBidder, kPartner, kOpponent };
int OrderUpStrength(const std::vector<CardFace>& hand, const CardFace& upCard, UpCardHolder dealer);

// Second round: the suit to name (not turnedDown), or kNoSuit to pass. A stuck dealer
// (mustName) always names its best suit.
int ChooseSuitToName(const std::vector<CardFace>& hand, int turnedDown, bool mustName);

// The dealer's discard after picking up: the lowest card outside trump, from the shortest such
// suit on a tie, keeping trumps and aces while it can; else an ace, then the lowest trump.
int ChooseDiscard(const std::vector<CardFace>& hand, int trump);

// The card to play, as an index into hand, from the cards that may legally be played.
// Leading: an ace outside trump, else (for the makers' side) the highest trump, else the lowest
// card. Following: the lowest card when the partner is winning or nothing can win, else the
// lowest card that takes the trick.
int ChoosePlay(const std::vector<CardFace>& hand, Seat self, const std::vector<PlayedCard>& trick,
               int trump, bool ownSideMadeTrump);

}  // namespace site
