/*
 * Answers the card questions of a deal from its arguments alone. EffectiveSuit moves the left
 * bower into trump, and both LegalPlays and TrickWinner go through it, so following suit and
 * winning a trick agree on where that jack belongs.
 */
#include "site/engine/euchre_rules.h"

namespace site {

namespace {

constexpr int kJack = 11;

}  // namespace

std::vector<CardFace> NewDeck()
{
    std::vector<CardFace> deck;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) {
        for (int rank = 9; rank <= 14; ++rank) {
            deck.push_back(CardFace{rank, suit});
        }
    }
    return deck;
}

int SameColourSuit(int suit)
{
    switch (suit) {
    case kDiamonds: return kHearts;
    case kHearts: return kDiamonds;
    case kSpades: return kClubs;
    case kClubs: return kSpades;
    default: return kNoSuit;
    }
}

bool IsRightBower(const CardFace& card, int trump)
{
    return trump != kNoSuit && card.rank == kJack && card.suit == trump;
}

bool IsLeftBower(const CardFace& card, int trump)
{
    return trump != kNoSuit && card.rank == kJack && card.suit == SameColourSuit(trump);
}

int EffectiveSuit(const CardFace& card, int trump) { return IsLeftBower(card, trump) ? trump : card.suit; }

// The bands cannot overlap: with ranks 9 to 14, the led suit gives 109 to 114 and plain trumps 209
// to 214, below the bowers at 215 and 216. The trump test comes first, so a trump lead is scored
// as trump too.
int TrickPower(const CardFace& card, int ledSuit, int trump)
{
    const int suit = EffectiveSuit(card, trump);
    if (trump != kNoSuit && suit == trump) {
        if (IsRightBower(card, trump)) return 216;
        if (IsLeftBower(card, trump)) return 215;
        return 200 + card.rank;
    }
    if (suit == ledSuit) return 100 + card.rank;
    return 0;
}

std::vector<int> LegalPlays(const std::vector<CardFace>& hand, int ledSuit, int trump)
{
    std::vector<int> following;
    std::vector<int> all;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        all.push_back(i);
        if (ledSuit != kNoSuit && EffectiveSuit(hand[i], trump) == ledSuit) following.push_back(i);
    }
    return following.empty() ? all : following;
}

int TrickWinner(const std::vector<CardFace>& cards, int trump)
{
    if (cards.empty()) return -1;
    const int ledSuit = EffectiveSuit(cards.front(), trump);
    int winner = 0;
    for (int i = 1; i < static_cast<int>(cards.size()); ++i) {
        // The led card starts as winner with at least 109, so a discard worth 0 never replaces it.
        if (TrickPower(cards[i], ledSuit, trump) > TrickPower(cards[winner], ledSuit, trump)) winner = i;
    }
    return winner;
}

DealPoints ScoreDeal(int makerTricks, bool alone)
{
    if (makerTricks < 3) return DealPoints{0, 2};
    if (makerTricks < kTricksPerDeal) return DealPoints{1, 0};
    return DealPoints{alone ? 4 : 2, 0};
}

}  // namespace site
