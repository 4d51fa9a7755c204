/*
 * Holds the card's setters, its equality test and the comparison that decides which of two cards
 * wins. Equality treats unset cards and empty slots alike, while Beats works down from the bowers
 * through trump to plain rank.
 */
#include "cards/card.h"

namespace {

// Ranks that show no face: any face card beats them.
bool IsFaceless(int rank)
{
    return rank == Card::kRankUnset || rank == Card::kRankBack || rank == Card::kRankNone ||
           rank == Card::kRankGreyed || rank == Card::kRankPlainYellow;
}

}  // namespace

void Card::SetRank(int rank)
{
    // Other ranks keep the old tag: a back changed to kRankNone still carries kBackTag, and
    // operator== compares tags.
    m_nRank = rank;
    if (rank == kRankUnset) {
        m_crTag = kUnsetTag;
    } else if (rank == kRankBack) {
        m_crTag = kBackTag;
    }
}

void Card::SetSuit(int suit) { m_nSuit = suit; }

void Card::SetColor(COLORREF tag) { m_crTag = tag; }

BOOL Card::IsSisterSuit(int suit) const
{
    const bool red =
        (m_nSuit == kSuitDiamonds && suit == kSuitHearts) || (m_nSuit == kSuitHearts && suit == kSuitDiamonds);
    const bool black = (m_nSuit == kSuitSpades && suit == kSuitClubs) || (m_nSuit == kSuitClubs && suit == kSuitSpades);
    return (red || black) ? TRUE : FALSE;
}

bool Card::operator==(const Card& other) const
{
    // Tags are ignored here because a default-built card has tag 0, while SetRank(0) gives
    // kUnsetTag.
    if (m_nRank == kRankUnset && other.m_nRank == kRankUnset) {
        return true;
    }
    if ((m_nRank == kRankNone && other.m_nRank == kRankUnset) ||
        (m_nRank == kRankUnset && other.m_nRank == kRankNone)) {
        return true;
    }
    return m_crTag == other.m_crTag && m_nRank == other.m_nRank && m_nSuit == other.m_nSuit;
}

bool Card::IsRightBower(int trump) const { return m_nSuit == trump && m_nRank == kRankJack; }

bool Card::IsLeftBower(int trump) const { return m_nRank == kRankJack && IsSisterSuit(trump); }

BOOL Card::Beats(const Card& other, int trump) const
{
    if (IsFaceless(other.m_nRank)) {
        return TRUE;
    }
    if (IsRightBower(trump)) {
        return TRUE;
    }
    if (other.IsRightBower(trump)) {
        return FALSE;
    }
    if (IsLeftBower(trump)) {
        return TRUE;
    }
    if (other.IsLeftBower(trump)) {
        return FALSE;
    }
    // Bowers are settled above, so rank alone can order two trumps; tested earlier, the ace would
    // beat the right bower, 14 against 11.
    if (m_nSuit == trump) {
        return (other.m_nSuit != trump || m_nRank > other.m_nRank) ? TRUE : FALSE;
    }
    if (other.m_nSuit == trump) {
        return FALSE;
    }
    // Off-trump suits are not told apart: of two off-trump aces neither beats the other.
    return (m_nRank > other.m_nRank) ? TRUE : FALSE;
}
