// The rules of Euchre as the practice table plays them: bowers, following suit, trick winners and
// the score of a deal. Pure functions over plain values, so each rule is tested on its own.
#pragma once

#include "site/render/table_view.h"

#include <vector>

namespace site {

constexpr int kWinningScore = 10;
constexpr int kTricksPerDeal = 5;

// The 24 cards, nine to ace of each suit, diamonds first: a fixed order that the shuffle starts from.
std::vector<CardFace> NewDeck();

// The other suit of the same colour: diamonds and hearts, spades and clubs.
int SameColourSuit(int suit);

// The jack of trump.
bool IsRightBower(const CardFace& card, int trump);
// The jack of the other suit of trump's colour: it ranks as the second-highest trump.
bool IsLeftBower(const CardFace& card, int trump);

// The suit a card belongs to in play: the left bower belongs to trump, every other card to its own suit.
int EffectiveSuit(const CardFace& card, int trump);

// How strongly a card stands in a trick whose first card was of ledSuit: trump beats the led
// suit, which beats the rest (0). Higher is stronger; equal values never occur for two cards.
int TrickPower(const CardFace& card, int ledSuit, int trump);

// Positions in hand of the cards that may be played: those of the led suit (the left bower counts
// as trump) when the hand holds any, else every card. ledSuit kNoSuit: leading, every card.
std::vector<int> LegalPlays(const std::vector<CardFace>& hand, int ledSuit, int trump);

// One card played to a trick, and who played it.
struct PlayedCard {
    Seat seat = kSouth;
    CardFace card;
};

// The index in `cards` (in the order played, the first one led) of the card that wins the trick.
int TrickWinner(const std::vector<CardFace>& cards, int trump);

// Points that a deal gives: makers with 3 or 4 tricks 1, all 5 tricks 2 (4 when alone);
// makers with fewer than 3 tricks are euchred and the defenders get 2.
struct DealPoints {
    int makers = 0;
    int defenders = 0;
    friend bool operator==(const DealPoints&, const DealPoints&) = default;
};
DealPoints ScoreDeal(int makerTricks, bool alone);

// Seats in play order: the next seat clockwise is the one to the left.
inline Seat NextSeat(Seat seat) { return static_cast<Seat>((seat + 1) % 4); }
inline Seat PartnerOf(Seat seat) { return static_cast<Seat>((seat + 2) % 4); }
// Team 0 is north-south, team 1 east-west.
inline int TeamOf(Seat seat) { return seat % 2 == 0 ? 0 : 1; }

}  // namespace site
