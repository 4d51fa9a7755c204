/*
 * Scores hands and picks bids, discards and plays for the computer seats, keeping no state between
 * calls. ChooseBid looks at the deal's phase and goes through OrderUpStrength or ChooseSuitToName;
 * both rest on HandStrength, whose total is held against the thresholds in the header.
 * ChooseDiscard and ChoosePlay return positions in the hand they are given, so the caller must
 * apply them to that same hand in the same order. Both need at least one card, because they
 * dereference the result of a minimum search.
 */
#include "site/engine/computer_player.h"

#include <algorithm>

namespace site {

namespace {

constexpr int kAce = 14;
constexpr int kKing = 13;
constexpr int kVoidWorth = 2;
constexpr int kNextWorth = 2;

// The bowers are tested before the general trump case, which would otherwise count the right bower
// as a plain 3.
int CardWorth(const CardFace& card, int trump)
{
    if (IsRightBower(card, trump)) return 6;
    if (IsLeftBower(card, trump)) return 5;
    if (EffectiveSuit(card, trump) == trump) return card.rank >= kKing ? 4 : 3;
    return card.rank == kAce ? 2 : 0;
}

// How much the seat would rather keep a card: any trump over any other card, then by rank.
int KeepValue(const CardFace& card, int trump)
{
    const int power = TrickPower(card, kNoSuit, trump);
    return power > 0 ? power : card.rank;
}

// Counts by effective suit: with hearts as trump, the jack of diamonds adds to hearts, and a hand
// whose only diamond is that jack is void in diamonds.
int SuitLength(const std::vector<CardFace>& hand, int suit, int trump)
{
    return static_cast<int>(std::count_if(hand.begin(), hand.end(),
                                          [&](const CardFace& card) { return EffectiveSuit(card, trump) == suit; }));
}

// The position in `candidates` (indexes into hand) of the weakest card in this trick.
int Weakest(const std::vector<CardFace>& hand, const std::vector<int>& candidates, int ledSuit, int trump)
{
    return *std::min_element(candidates.begin(), candidates.end(), [&](int a, int b) {
        const int powerA = TrickPower(hand[a], ledSuit, trump);
        const int powerB = TrickPower(hand[b], ledSuit, trump);
        // Rank only breaks ties between cards of equal power in this trick.
        if (powerA != powerB) return powerA < powerB;
        return hand[a].rank < hand[b].rank;
    });
}

int Strongest(const std::vector<CardFace>& hand, const std::vector<int>& candidates, int ledSuit, int trump)
{
    return *std::max_element(candidates.begin(), candidates.end(), [&](int a, int b) {
        return TrickPower(hand[a], ledSuit, trump) < TrickPower(hand[b], ledSuit, trump);
    });
}

// An ace of trump never lands in offAces, because the trump test comes first. Among several
// outside aces the first in hand order is led.
int Lead(const std::vector<CardFace>& hand, int trump, bool ownSideMadeTrump)
{
    std::vector<int> offAces;
    std::vector<int> trumps;
    std::vector<int> all;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        all.push_back(i);
        if (EffectiveSuit(hand[i], trump) == trump) {
            trumps.push_back(i);
        } else if (hand[i].rank == kAce) {
            offAces.push_back(i);
        }
    }
    if (!offAces.empty()) return offAces.front();
    if (ownSideMadeTrump && !trumps.empty()) return Strongest(hand, trumps, kNoSuit, trump);
    // For the makers this is reached only without trumps and outside aces. The other side also
    // gets here holding trumps, but KeepValue makes it lead one only when it has nothing else.
    return *std::min_element(all.begin(), all.end(),
                             [&](int a, int b) { return KeepValue(hand[a], trump) < KeepValue(hand[b], trump); });
}

UpCardHolder HolderFor(Seat bidder, Seat dealer)
{
    if (bidder == dealer) return UpCardHolder::kBidder;
    return PartnerOf(bidder) == dealer ? UpCardHolder::kPartner : UpCardHolder::kOpponent;
}

}  // namespace

int HandStrength(const std::vector<CardFace>& hand, int trump)
{
    int strength = 0;
    for (const CardFace& card : hand) strength += CardWorth(card, trump);
    // Example: right bower, ace and nine of trump with two low cards of one other suit give 6 + 4
    // + 3 = 13, and the two void suits add 4, making 17. With a single trump the voids would add
    // nothing.
    if (SuitLength(hand, trump, trump) >= 2) {
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            if (suit != trump && SuitLength(hand, suit, trump) == 0) strength += kVoidWorth;
        }
    }
    return strength;
}

// Integer division rounds down: the right bower gives 6 / 2 + 1 = 4, the ace or king 4 / 2 + 1 =
// 3, a lower trump 3 / 2 + 1 = 2.
int UpCardWorth(const CardFace& upCard) { return CardWorth(upCard, upCard.suit) / 2 + 1; }

int OrderUpStrength(const std::vector<CardFace>& hand, const CardFace& upCard, UpCardHolder dealer)
{
    const int trump = upCard.suit;
    switch (dealer) {
    case UpCardHolder::kBidder: {
        // The bidder's own pick-up is scored as the real hand after the discard, so a void made by
        // discarding counts too. UpCardWorth is not added here, since the card is already in the
        // hand.
        std::vector<CardFace> withUpCard = hand;
        withUpCard.push_back(upCard);
        withUpCard.erase(withUpCard.begin() + ChooseDiscard(withUpCard, trump));
        return HandStrength(withUpCard, trump);
    }
    // With a low up card worth 2, a hand of 12 reaches the 14 needed when the partner deals, while
    // against a dealing opponent the hand alone must be worth 16.
    case UpCardHolder::kPartner: return HandStrength(hand, trump) + UpCardWorth(upCard);
    case UpCardHolder::kOpponent: return HandStrength(hand, trump) - UpCardWorth(upCard);
    }
    return 0;
}

int ChooseSuitToName(const std::vector<CardFace>& hand, int turnedDown, bool leftOfDealer, bool mustName)
{
    int bestSuit = kNoSuit;
    // Starts below zero so that even a hand worth 0 yields a suit, which a dealer who must name
    // one relies on. The strict comparison below leaves a tie with the earlier suit.
    int bestStrength = -1;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        if (suit == turnedDown) continue;
        const bool next = leftOfDealer && suit == SameColourSuit(turnedDown);
        const int strength = HandStrength(hand, suit) + (next ? kNextWorth : 0);
        if (strength > bestStrength) {
            bestStrength = strength;
            bestSuit = suit;
        }
    }
    return mustName || bestStrength >= kStrengthToName ? bestSuit : kNoSuit;
}

Bid ChooseBid(const EuchreDeal& deal, bool mayGoAlone)
{
    const Seat self = deal.ToAct();
    const std::vector<CardFace>& hand = deal.Hand(self);
    int suit = kNoSuit;
    int strength = 0;
    if (deal.CurrentPhase() == EuchreDeal::Phase::kFirstRound) {
        strength = OrderUpStrength(hand, deal.UpCard(), HolderFor(self, deal.Dealer()));
        if (strength >= kStrengthToOrderUp) suit = deal.UpCard().suit;
    } else if (deal.CurrentPhase() == EuchreDeal::Phase::kSecondRound) {
        suit = ChooseSuitToName(hand, deal.UpCard().suit, self == NextSeat(deal.Dealer()), !deal.MayPass());
        // Measured again without the bonus for "next": a hand of 10 can be named as 12, but going
        // alone takes 20 from the cards themselves.
        if (suit != kNoSuit) strength = HandStrength(hand, suit);
    }
    return Bid{suit, mayGoAlone && suit != kNoSuit && strength >= kStrengthToGoAlone};
}

int ChooseDiscard(const std::vector<CardFace>& hand, int trump)
{
    std::vector<int> order(hand.size());
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) order[i] = i;
    return *std::min_element(order.begin(), order.end(), [&](int a, int b) {
        const CardFace& cardA = hand[a];
        const CardFace& cardB = hand[b];
        const bool keepA = EffectiveSuit(cardA, trump) == trump || cardA.rank == kAce;
        const bool keepB = EffectiveSuit(cardB, trump) == trump || cardB.rank == kAce;
        // Cards worth keeping sort last, so an outside king goes before a trump nine, although its
        // rank is higher.
        if (keepA != keepB) return keepB;
        if (KeepValue(cardA, trump) != KeepValue(cardB, trump))
            return KeepValue(cardA, trump) < KeepValue(cardB, trump);
        // Of two nines outside trump, the one from the shorter suit goes, which brings a void
        // nearer.
        return SuitLength(hand, EffectiveSuit(cardA, trump), trump) <
               SuitLength(hand, EffectiveSuit(cardB, trump), trump);
    });
}

int ChoosePlay(const std::vector<CardFace>& hand, Seat self, const std::vector<PlayedCard>& trick, int trump,
               bool ownSideMadeTrump)
{
    if (trick.empty()) return Lead(hand, trump, ownSideMadeTrump);

    // The led suit is the effective one, so a left bower led calls for trump and not for its
    // printed suit.
    const int ledSuit = EffectiveSuit(trick.front().card, trump);
    const std::vector<int> legal = LegalPlays(hand, ledSuit, trump);
    std::vector<CardFace> played;
    for (const PlayedCard& entry : trick) played.push_back(entry.card);
    // `played` keeps the order of `trick`, so the winner's position also finds the seat that
    // played the card.
    const PlayedCard& winning = trick[TrickWinner(played, trump)];
    if (winning.seat == PartnerOf(self)) return Weakest(hand, legal, ledSuit, trump);

    const int powerToBeat = TrickPower(winning.card, ledSuit, trump);
    std::vector<int> winners;
    for (int index : legal) {
        if (TrickPower(hand[index], ledSuit, trump) > powerToBeat) winners.push_back(index);
    }
    // With hearts as trump and the ten of clubs winning a club lead, a hand with the queen and ace
    // of clubs plays the queen and saves the ace.
    return Weakest(hand, winners.empty() ? legal : winners, ledSuit, trump);
}

}  // namespace site
