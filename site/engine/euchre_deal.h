// One deal of Euchre from the shuffle to the last trick: the two bidding rounds, the dealer's
// pick-up and discard, the tricks and the points. It enforces the rules and knows whose turn it
// is; who decides (the user or a computer player) and when is the engine's business.
// Not thread-safe; owned by one engine.
#pragma once

#include "site/engine/euchre_rules.h"
#include "site/render/table_view.h"

#include <array>
#include <optional>
#include <vector>

namespace site {

// One call of the bidding: a seat passed (suit kNoSuit) or made `suit` trump, in round 1 or 2.
struct BidCall {
    Seat seat = kSouth;
    int round = 1;
    int suit = kNoSuit;
    bool alone = false;
    friend bool operator==(const BidCall&, const BidCall&) = default;
};

class EuchreDeal {
public:
    enum class Phase {
        kFirstRound,     // bidding on the turned-up card
        kDealerDiscard,  // the dealer holds six cards and gives one up
        kSecondRound,    // naming another suit
        kPlaying,        // a card is due from ToAct()
        kTrickComplete,  // all cards of the trick are on the table
        kOver,           // five tricks played
    };

    // Deals five cards to each seat, starting left of the dealer, and turns up the next card.
    // deck holds the 24 cards in shuffled order.
    EuchreDeal(Seat dealer, const std::vector<CardFace>& deck);

    // The seat's cards, sorted by suit (spades, hearts, clubs, diamonds) and rank as a hand is shown.
    const std::vector<CardFace>& Hand(Seat seat) const { return m_hands[seat]; }
    Seat Dealer() const { return m_dealer; }
    Phase CurrentPhase() const { return m_phase; }
    Seat ToAct() const { return m_toAct; }
    const CardFace& UpCard() const { return m_upCard; }
    int Trump() const { return m_trump; }
    std::optional<Seat> Maker() const { return m_maker; }
    bool Alone() const { return m_sittingOut.has_value(); }
    std::optional<Seat> SittingOut() const { return m_sittingOut; }
    const std::vector<PlayedCard>& Trick() const { return m_trick; }
    int TricksWon(int team) const { return m_tricksWon[team]; }
    int TricksPlayed() const { return m_tricksPlayed; }
    // The seat that took the trick on the table (kTrickComplete) or the last one gathered.
    Seat LastTrickWinner() const { return m_lastWinner; }

    // The calls made so far, in order.
    const std::vector<BidCall>& Calls() const { return m_calls; }

    // Second round: the suits ToAct() may name, and whether it may pass (not the stuck dealer).
    std::vector<int> NameableSuits() const;
    bool MayPass() const;
    // kPlaying: the positions in ToAct()'s hand that may be played. kDealerDiscard: every card.
    std::vector<int> PlayableCards() const;

    // The actions. Each returns false and changes nothing when it is not allowed now.
    bool OrderUp(bool alone);              // first round
    bool Pass();                           // either round
    bool NameTrump(int suit, bool alone);  // second round
    bool Discard(int handIndex);           // the dealer, after picking up
    bool Play(int handIndex);              // ToAct()'s card to the trick
    bool GatherTrick();                    // kTrickComplete: the winner leads next, or the deal ends

    // After kOver: the points of each team (index: team).
    std::array<int, 2> Points() const;

private:
    int BiddingRound() const;
    void MakeTrump(Seat maker, int suit, bool alone);
    void StartPlay(Seat leader);
    Seat NextInPlay(Seat seat) const;
    void SortHand(Seat seat);

    Seat m_dealer;
    std::array<std::vector<CardFace>, 4> m_hands;
    CardFace m_upCard;
    Phase m_phase = Phase::kFirstRound;
    Seat m_toAct;
    int m_passes = 0;
    std::vector<BidCall> m_calls;
    int m_trump = kNoSuit;
    std::optional<Seat> m_maker;
    std::optional<Seat> m_sittingOut;
    std::vector<PlayedCard> m_trick;
    std::array<int, 2> m_tricksWon = {0, 0};
    int m_tricksPlayed = 0;
    Seat m_lastWinner = kSouth;
};

}  // namespace site
