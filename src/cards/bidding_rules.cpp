/*
 * Makes both bidding decisions by counting hand cards that meet a condition and comparing the
 * counts with fixed thresholds. The first round judges the hand against the south slot's card,
 * with that card's suit as trump. The second round measures the strength of each offered suit in
 * turn, lowering its demand when no suit is good enough. Strength and bower order come from
 * Card::Beats, so a change there shifts the bids too.
 */
#include "cards/bidding_rules.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {

template <typename Predicate>
int CountHandCards(const TableState& state, Predicate matches)
{
    return static_cast<int>(std::count_if(state.m_hand.begin(), state.m_hand.end(), matches));
}

template <typename Predicate>
bool AnyHandCard(const TableState& state, Predicate matches)
{
    return std::any_of(state.m_hand.begin(), state.m_hand.end(), matches);
}

Card FreshCard(int rank, int suit)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    return card;
}

// One suit button of the second-round panel.
struct SuitButton {
    int suit;
    bool TableState::*present;
    POINT TableState::*point;
};

// The order in which the suits are tried.
constexpr std::array<SuitButton, 4> kSuitButtons{{
    {Card::kSuitSpades, &TableState::m_bSpadesPresent, &TableState::m_ptSpades},
    {Card::kSuitClubs, &TableState::m_bClubsPresent, &TableState::m_ptClubs},
    {Card::kSuitDiamonds, &TableState::m_bDiamondsPresent, &TableState::m_ptDiamonds},
    {Card::kSuitHearts, &TableState::m_bHeartsPresent, &TableState::m_ptHearts},
}};

// The first offered suit whose strength is at least `minStrength`.
std::optional<NameTrumpChoice> FirstOfferedSuit(const TableState& state, int minStrength)
{
    // The first suit to reach the minimum wins, not the strongest. With both black jacks, the ace
    // of spades and the ace and king of clubs, spades has strength 3 and clubs 4, yet spades is
    // named when both are offered.
    for (const SuitButton& button : kSuitButtons) {
        if (state.*button.present && CountTrumpStrength(state, button.suit) >= minStrength) {
            return NameTrumpChoice{button.suit, state.*button.point};
        }
    }
    return std::nullopt;
}

}  // namespace

int CountUpSuit(const TableState& state)
{
    const int upSuit = state.m_south.m_nSuit;
    return CountHandCards(state, [upSuit](const Card& card) { return card.m_nSuit == upSuit; });
}

int CountAces(const TableState& state)
{
    return CountHandCards(state, [](const Card& card) { return card.m_nRank == Card::kRankAce; });
}

int CountKings(const TableState& state)
{
    return CountHandCards(state, [](const Card& card) { return card.m_nRank == Card::kRankKing; });
}

BOOL HasRightBower(const TableState& state)
{
    const int upSuit = state.m_south.m_nSuit;
    return AnyHandCard(state, [upSuit](const Card& card) { return card.IsRightBower(upSuit); }) ? TRUE : FALSE;
}

BOOL HasLeftBower(const TableState& state)
{
    const int upSuit = state.m_south.m_nSuit;
    return AnyHandCard(state, [upSuit](const Card& card) { return card.IsLeftBower(upSuit); }) ? TRUE : FALSE;
}

int CountTrumpStrength(const TableState& state, int suit)
{
    const Card nine = FreshCard(Card::kRankNine, suit);
    // The nine of the suit adds nothing, since it does not beat its equal. For hearts, a hand with
    // the jack of diamonds, the ten and nine of hearts and two black aces has strength 2: the left
    // bower and the ten.
    return CountHandCards(state, [&nine, suit](const Card& card) { return card.Beats(nine, suit) != FALSE; });
}

BOOL ShouldOrderUp(const TableState& state)
{
    const Card& upCard = state.m_south;
    const int upSuit = upCard.m_nSuit;
    const int upSuitCount = CountUpSuit(state);
    const int aces = CountAces(state);
    const int kings = CountKings(state);
    const bool bothBowers = HasRightBower(state) && HasLeftBower(state);

    const bool lowUpCard = upCard.m_nRank == Card::kRankNine || upCard.m_nRank == Card::kRankTen;
    // The left bower can satisfy this although CountUpSuit leaves it out, because Beats ranks it
    // as trump.
    const bool canBeatUpCard =
        AnyHandCard(state, [&](const Card& card) { return card.Beats(upCard, upSuit) != FALSE; });
    const Card upKing = FreshCard(Card::kRankKing, upSuit);
    // Only the ace and the right bower can pass both tests, so a count of 2 means the hand holds
    // both. With the queen of hearts up, the jack, ace and ten of hearts give three up-suit cards
    // and a count of 2, which orders up.
    const int upSuitAboveKing = CountHandCards(
        state, [&](const Card& card) { return card.m_nSuit == upSuit && card.Beats(upKing, upSuit) != FALSE; });
    const bool offSuitAce = AnyHandCard(
        state, [upSuit](const Card& card) { return card.m_nRank == Card::kRankAce && card.m_nSuit != upSuit; });

    // Any one of these holdings orders up. (Both bowers with an ace or a king, the last one, also
    // covers the two plain both-bower holdings; they stay listed as the bidding rules name them.)
    const bool orderUp =
        upSuitCount >= 4 || (upSuitCount == 3 && lowUpCard) || (aces == 3 && upSuitCount == 2 && canBeatUpCard) ||
        (aces == 2 && bothBowers) || (bothBowers && (aces == 1 || kings == 2)) ||
        (upSuitCount == 3 && (upSuitAboveKing >= 2 || offSuitAce)) || (bothBowers && (aces > 0 || kings > 0));
    return orderUp ? TRUE : FALSE;
}

std::optional<NameTrumpChoice> ChooseTrumpToName(const TableState& state)
{
    if (auto strong = FirstOfferedSuit(state, 3)) {
        return strong;
    }
    if (state.m_bPassPresent) {
        return NameTrumpChoice{Card::kSuitNone, state.m_ptPass};
    }
    if (auto fair = FirstOfferedSuit(state, 2)) {
        return fair;
    }
    // Reached only when passing is not offered; a minimum of 0 accepts whichever offered suit
    // comes first, however weak.
    return FirstOfferedSuit(state, 0);
}

}  // namespace rules
