#include "cards/card_play_rule.h"

#include "cards/bidding_rules.h"

#include <array>
#include <cstddef>
#include <optional>

namespace rules {

namespace {

// The lead looks for these ranks in turn; below the king only while the up suit is short.
constexpr std::array<int, 2> kTopLeadRanks{Card::kRankAce, Card::kRankKing};
constexpr std::array<int, 3> kLowLeadRanks{Card::kRankQueen, Card::kRankJack, Card::kRankTen};
constexpr int kLongUpSuit = 3;

class PlayChoice {
public:
    explicit PlayChoice(const TableState& state)
        : m_state(state),
          m_hand(state.m_hand),
          m_nTrump(state.m_nTrump),
          m_others{&state.m_east, &state.m_west, &state.m_north}
    {}

    int CountPlayable() const
    {
        int count = 0;
        for (const Card& card : m_hand) {
            count += card.m_bBright ? 1 : 0;
        }
        return count;
    }

    int CountEmptyOthers() const
    {
        int count = 0;
        for (const Card* other : m_others) {
            count += other->m_nRank == Card::kRankNone ? 1 : 0;
        }
        return count;
    }

    std::optional<int> FirstPlayable() const
    {
        return FirstPlayableWhere([](const Card&) { return true; });
    }

    // A later card replaces the choice whenever it fails to beat it: ties go to the later card.
    std::optional<int> Weakest() const
    {
        std::optional<int> weakest;
        for (int i = 0; i < m_hand.GetSize(); ++i) {
            if (m_hand[i].m_bBright && (!weakest || !m_hand[i].Beats(m_hand[*weakest], m_nTrump))) {
                weakest = i;
            }
        }
        return weakest;
    }

    // A later winner replaces the choice only when it beats it: ties stay with the earlier card.
    std::optional<int> StrongestWinning() const
    {
        std::optional<int> strongest;
        for (int i = 0; i < m_hand.GetSize(); ++i) {
            if (IsWinning(m_hand[i]) && (!strongest || m_hand[i].Beats(m_hand[*strongest], m_nTrump))) {
                strongest = i;
            }
        }
        return strongest;
    }

    std::optional<int> FirstWinning() const
    {
        return FirstPlayableWhere([this](const Card& card) { return IsWinning(card); });
    }

    // An off-trump ace, else king, else (up suit short) queen, jack or ten. The test is on the
    // suit only, so the left bower leads as an off-trump jack.
    std::optional<int> Lead() const
    {
        if (auto card = FirstOffTrumpOfRanks(kTopLeadRanks)) {
            return card;
        }
        if (CountUpSuit(m_state) < kLongUpSuit) {
            return FirstOffTrumpOfRanks(kLowLeadRanks);
        }
        return std::nullopt;
    }

private:
    bool IsWinning(const Card& card) const
    {
        if (!card.m_bBright) {
            return false;
        }
        for (const Card* other : m_others) {
            if (!card.Beats(*other, m_nTrump)) {
                return false;
            }
        }
        return true;
    }

    template <typename Predicate>
    std::optional<int> FirstPlayableWhere(Predicate matches) const
    {
        for (int i = 0; i < m_hand.GetSize(); ++i) {
            if (m_hand[i].m_bBright && matches(m_hand[i])) {
                return i;
            }
        }
        return std::nullopt;
    }

    template <std::size_t N>
    std::optional<int> FirstOffTrumpOfRanks(const std::array<int, N>& ranks) const
    {
        for (int rank : ranks) {
            auto card =
                FirstPlayableWhere([this, rank](const Card& c) { return c.m_nRank == rank && c.m_nSuit != m_nTrump; });
            if (card) {
                return card;
            }
        }
        return std::nullopt;
    }

    const TableState& m_state;
    const CardSet& m_hand;
    int m_nTrump;
    std::array<const Card*, 3> m_others;
};

std::optional<int> ChooseInPlay(const PlayChoice& choice)
{
    if (choice.CountPlayable() == 1) {
        return choice.FirstPlayable();
    }
    const int emptyOthers = choice.CountEmptyOthers();
    if (emptyOthers == 3) {
        if (auto lead = choice.Lead()) {
            return lead;
        }
    } else if (emptyOthers == 0) {
        if (auto winner = choice.FirstWinning()) {
            return winner;
        }
        return choice.Weakest();
    }
    if (auto winner = choice.StrongestWinning()) {
        return winner;
    }
    return choice.Weakest();
}

}  // namespace

bool ChooseCard(const TableState& state, int& index)
{
    index = 0;
    const PlayChoice choice(state);
    const std::optional<int> chosen = state.m_bDiscardPhase ? choice.Weakest() : ChooseInPlay(choice);
    if (!chosen) {
        return false;
    }
    index = *chosen;
    return true;
}

}  // namespace rules
