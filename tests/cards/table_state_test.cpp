/*
 * Checks the states a table can be brought into: freshly constructed, reset, and assigned from
 * another. A filled state with non-default content is the starting point for the last two, so a
 * forgotten field shows up as a leftover or a loss. Construction and Reset differ on purpose in
 * these expectations: a new table has unset cards and no card marked unplayed, while a reset one
 * has cards of rank none and the whole deck unplayed. Small helpers gather related fields into
 * vectors that compare in one step.
 */
#include "cards/table_state.h"

#include "card_notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pointers lead into the given state, which must outlive the vector. The fixed order lets two
// states be compared seat by seat by index.
std::vector<const Card*> TrickCards(const TableState& state)
{
    return {&state.m_south, &state.m_east, &state.m_west, &state.m_north};
}

std::vector<POINT> ButtonPoints(const TableState& state)
{
    return {state.m_ptPass, state.m_ptSpades, state.m_ptClubs, state.m_ptHearts, state.m_ptDiamonds};
}

// An entry counts once whatever its non-zero value, so a count equal to ranks times suits proves
// that the whole matrix is set.
int CountSet(const TableState::RankSuitMatrix& matrix)
{
    int count = 0;
    for (const auto& row : matrix) {
        for (BOOL entry : row) {
            count += entry != FALSE ? 1 : 0;
        }
    }
    return count;
}

// The sizes 8 and 5 must match the lists in Flags and ButtonPoints, since vectors of different
// length never compare equal. A field added to either list needs its constant enlarged too.
const std::vector<bool> kAllFlagsClear(8, false);
const std::vector<POINT> kAllPointsZero(5, POINT{0, 0});
constexpr int kTrackedCards = TableState::kTrackedRanks * TableState::kSuits;

std::vector<bool> Flags(const TableState& state)
{
    return {state.m_bOrderUpPanel,  state.m_bDiscardPhase, state.m_bNameTrumpPanel, state.m_bPassPresent,
            state.m_bSpadesPresent, state.m_bClubsPresent, state.m_bHeartsPresent,  state.m_bDiamondsPresent};
}

// A state with a non-default value in every field.
TableState FilledState()
{
    TableState state;
    state.m_hand = MakeHand("9S* TH JD QC AC");
    state.m_south = MakeCard("KS");
    state.m_east = MakeCard("QH");
    state.m_west = MakeCard("back");
    state.m_north = MakeCard("AD");
    state.m_south.SetColor(RGB(10, 20, 30));
    state.m_east.m_pt = POINT{11, 12};
    state.m_north.m_bHighlighted = true;
    state.m_nTrump = Card::kSuitClubs;
    state.m_bOrderUpPanel = true;
    state.m_bDiscardPhase = true;
    for (int rank = 0; rank < TableState::kTrackedRanks; ++rank) {
        for (int suit = 0; suit < TableState::kSuits; ++suit) {
            // The alternating pattern mixes set and clear entries, so Reset has clear ones to set
            // and a copy has both values to carry. Entry [0][1] is 1, which the last test relies
            // on.
            state.m_bUnplayed[rank][suit] = (rank + suit) % 2;
            state.m_bMarked[rank][suit] = TRUE;
        }
    }
    state.m_nTrick = 3;
    for (int row = 0; row < TableState::kSeats; ++row) {
        for (int column = 0; column < TableState::kHistoryColumns; ++column) {
            Card& entry = state.m_history[row][column];
            // MakeCard supplies a complete card before rank, suit and point are replaced. Row 2,
            // column 3 gets suit 3 and point (2, 3), so an entry copied to the wrong place can be
            // told apart.
            entry = MakeCard("9H");
            entry.SetRank(Card::kRankNine + column);
            entry.SetSuit(1 + row);
            entry.m_pt = POINT{row, column};
        }
    }
    state.m_bNameTrumpPanel = true;
    state.m_ptPass = POINT{1, 2};
    state.m_bPassPresent = true;
    state.m_bSpadesPresent = true;
    state.m_ptSpades = POINT{3, 4};
    state.m_bClubsPresent = true;
    state.m_ptClubs = POINT{5, 6};
    state.m_bHeartsPresent = true;
    state.m_ptHearts = POINT{7, 8};
    state.m_bDiamondsPresent = true;
    state.m_ptDiamonds = POINT{9, 10};
    state.m_nChosenSuit = Card::kSuitHearts;
    return state;
}

TEST(TableStateTest, ConstructionClearsEverything)
{
    const TableState state;
    EXPECT_EQ(state.m_hand.GetSize(), 0);
    for (const Card* card : TrickCards(state)) {
        EXPECT_EQ(*card, Card());
        // The tag is checked separately because two unset cards compare equal whatever their tags.
        EXPECT_EQ(card->m_crTag, 0u);
    }
    EXPECT_EQ(state.m_nTrump, 0);
    EXPECT_EQ(Flags(state), kAllFlagsClear);
    EXPECT_EQ(CountSet(state.m_bUnplayed), 0);
    EXPECT_EQ(CountSet(state.m_bMarked), 0);
    EXPECT_EQ(state.m_nTrick, 0);
    for (const auto& row : state.m_history) {
        for (const Card& entry : row) {
            // The rank is read directly, since comparing with Card() would also accept a card of
            // rank none.
            EXPECT_EQ(entry.m_nRank, Card::kRankUnset);
        }
    }
    EXPECT_EQ(ButtonPoints(state), kAllPointsZero);
    EXPECT_EQ(state.m_nChosenSuit, 0);
}

TEST(TableStateTest, ResetEmptiesTheTableButKeepsSuitsAndButtonPoints)
{
    const TableState before = FilledState();
    TableState state = before;
    state.Reset();

    EXPECT_EQ(state.m_hand.GetSize(), 0);
    const std::vector<const Card*> trick = TrickCards(state);
    const std::vector<const Card*> trickBefore = TrickCards(before);
    for (std::size_t i = 0; i < trick.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the rank changes; suit, tag, point and highlight stay as they were, so code that
        // reads a slot after a reset must look at its rank first.
        EXPECT_EQ(trick[i]->m_nRank, Card::kRankNone);
        EXPECT_EQ(trick[i]->m_nSuit, trickBefore[i]->m_nSuit);
        EXPECT_EQ(trick[i]->m_crTag, trickBefore[i]->m_crTag);
        EXPECT_EQ(trick[i]->m_pt, trickBefore[i]->m_pt);
        EXPECT_EQ(trick[i]->m_bHighlighted, trickBefore[i]->m_bHighlighted);
    }
    // A literal value shows that the suits compared above were really set and not zero on both
    // sides.
    EXPECT_EQ(state.m_south.m_nSuit, Card::kSuitSpades);
    EXPECT_EQ(state.m_nTrump, 0);
    EXPECT_EQ(Flags(state), kAllFlagsClear);
    EXPECT_EQ(CountSet(state.m_bUnplayed), kTrackedCards);
    EXPECT_EQ(CountSet(state.m_bMarked), 0);
    EXPECT_EQ(state.m_nTrick, 0);
    for (int row = 0; row < TableState::kSeats; ++row) {
        for (int column = 0; column < TableState::kHistoryColumns; ++column) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            const Card& entry = state.m_history[row][column];
            EXPECT_EQ(entry.m_nRank, Card::kRankNone);
            EXPECT_EQ(entry.m_nSuit, before.m_history[row][column].m_nSuit);
            EXPECT_EQ(entry.m_pt, before.m_history[row][column].m_pt);
        }
    }
    // The points survive while the matching present flags are cleared, so a point means nothing
    // until its flag is set again.
    EXPECT_EQ(ButtonPoints(state), ButtonPoints(before));
    EXPECT_EQ(state.m_nChosenSuit, 0);
}

TEST(TableStateTest, CopyTakesEveryFieldAndLeavesTheSourceAlone)
{
    const TableState source = FilledState();
    TableState copy;
    copy = source;

    ASSERT_EQ(copy.m_hand.GetSize(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy.m_hand[i], source.m_hand[i]);
    }
    EXPECT_EQ(copy.m_south.m_crTag, RGB(10, 20, 30));
    EXPECT_EQ(copy.m_east.m_pt, (POINT{11, 12}));
    EXPECT_TRUE(copy.m_north.m_bHighlighted);
    EXPECT_EQ(copy.m_west, source.m_west);
    EXPECT_EQ(copy.m_nTrump, source.m_nTrump);
    EXPECT_EQ(Flags(copy), Flags(source));
    EXPECT_EQ(copy.m_bUnplayed, source.m_bUnplayed);
    EXPECT_EQ(copy.m_bMarked, source.m_bMarked);
    EXPECT_EQ(copy.m_nTrick, 3);
    for (int row = 0; row < TableState::kSeats; ++row) {
        // The last column is compared because a copy that stopped short of the row's end would
        // miss it.
        const int lastColumn = TableState::kHistoryColumns - 1;
        EXPECT_EQ(copy.m_history[row][lastColumn], source.m_history[row][lastColumn]);
        // Card equality ignores the point, so it needs its own check.
        EXPECT_EQ(copy.m_history[row][lastColumn].m_pt, (POINT{row, lastColumn}));
    }
    EXPECT_EQ(ButtonPoints(copy), ButtonPoints(source));
    EXPECT_EQ(copy.m_nChosenSuit, Card::kSuitHearts);

    // The card writes come before Reset, which empties the hand and would make index 0 throw. None
    // of these changes may reach the source.
    copy.m_hand[0].SetRank(Card::kRankAce);
    copy.m_history[0][0].SetRank(Card::kRankAce);
    copy.Reset();
    EXPECT_EQ(source.m_hand.GetSize(), 5);
    EXPECT_EQ(source.m_hand[0].m_nRank, Card::kRankNine);
    EXPECT_EQ(source.m_history[0][0].m_nRank, Card::kRankNine);
    EXPECT_EQ(source.m_south.m_nRank, Card::kRankKing);
}

TEST(TableStateTest, CopyOfAFreshStateEmptiesAFilledOne)
{
    TableState state = FilledState();
    state = TableState();
    EXPECT_EQ(state.m_hand.GetSize(), 0);
    // Assigning a fresh state gives rank unset, where Reset would leave none. The comparison needs
    // the rank itself because the two kinds of card are equal to each other.
    EXPECT_EQ(state.m_history[1][5].m_nRank, Card::kRankUnset);
    EXPECT_EQ(state.m_bUnplayed[0][1], FALSE);
    EXPECT_EQ(state.m_ptDiamonds, (POINT{0, 0}));
}

}  // namespace
