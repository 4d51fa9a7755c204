// How the practice table's computer players bid and play: simple, sound rules of thumb.
// Pure functions of what the seat can see, so each choice is tested on its own.
#pragma once

#include "site/engine/euchre_deal.h"
#include "site/engine/euchre_rules.h"
#include "site/render/table_view.h"

#include <vector>

namespace site {

// Thresholds: order up from kStrengthToOrderUp on, name a suit in the second round from
// kStrengthToName on (every seat has passed once, so a slightly weaker hand is worth a try and the
// dealer is seldom left stuck), go alone from kStrengthToGoAlone on.
constexpr int kStrengthToOrderUp = 14;
constexpr int kStrengthToName = 12;
constexpr int kStrengthToGoAlone = 20;

// What a hand is worth with `trump` as trump: right bower 6, left bower 5, trump ace or king 4,
// another trump 3, an ace of another suit 2; with two trumps or more, each void suit outside trump
// adds 2 (those tricks can be trumped).
int HandStrength(const std::vector<CardFace>& hand, int trump);

// First round: the worth of making the turned-up card's suit trump for a bidder. When the
// bidder deals, the up card joins the hand and the weakest card goes; when the bidder's partner
// deals, the card helps the team; when an opponent deals, it helps them. Either way by
// UpCardWorth.
enum class UpCardHolder { kBidder, kPartner, kOpponent };
int OrderUpStrength(const std::vector<CardFace>& hand, const CardFace& upCard, UpCardHolder dealer);
// What the up card is worth to the side whose dealer picks it up: 4 for the right bower down to
// 2 for a low trump.
int UpCardWorth(const CardFace& upCard);

// Second round: the suit to name (not turnedDown), or kNoSuit to pass. The seat left of the
// dealer counts 2 more for "next", the other suit of the turned-down card's colour: the dealer
// turned that colour down, so the makers' opponents likely lack its bowers. A stuck dealer
// (mustName) always names its best suit.
int ChooseSuitToName(const std::vector<CardFace>& hand, int turnedDown, bool leftOfDealer, bool mustName);

// A computer player's bid for the seat to act in either bidding round of `deal`: the suit it
// makes trump (kNoSuit: pass) and whether it plays alone (only when mayGoAlone).
struct Bid {
    int suit = kNoSuit;
    bool alone = false;
    friend bool operator==(const Bid&, const Bid&) = default;
};
Bid ChooseBid(const EuchreDeal& deal, bool mayGoAlone);

// The dealer's discard after picking up: the lowest card outside trump, from the shortest such
// suit on a tie, keeping trumps and aces while it can; else an ace, then the lowest trump.
int ChooseDiscard(const std::vector<CardFace>& hand, int trump);

// The card to play, as an index into hand, from the cards that may legally be played.
// Leading: an ace outside trump, else (for the makers' side) the highest trump, else the lowest
// card. Following: the lowest card when the partner is winning or nothing can win, else the
// lowest card that takes the trick.
int ChoosePlay(const std::vector<CardFace>& hand, Seat self, const std::vector<PlayedCard>& trick, int trump,
               bool ownSideMadeTrump);

}  // namespace site
