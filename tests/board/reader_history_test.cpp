// The table reader's bookkeeping: the trick index and the trick history over runs of readings.
#include "board/table_reader_history.h"

#include "cards/card.h"
#include "cards/table_state.h"

#include <gtest/gtest.h>

namespace board_test {
namespace {

using board::TrickCards;

// Checks how a trick's cards are filed in the history and when the trick index moves, calling the
// bookkeeping functions directly on a table state with no board or screen. A test sets the index
// and trump, hands over the four seats' cards with a flag saying whether the trick read before was
// full, then checks the returned value, the index and the history column. Readings in one test
// share a state, so their order matters: each is judged against what the earlier ones stored.
Card Face(int rank, int suit)
{
    Card card;
    card.SetRank(rank);
    card.SetSuit(suit);
    return card;
}

// What a reading stores for a seat that shows nothing: north, east and west all zero, south the
// slot as it stands (rank 100, its last suit kept).
Card EmptySouth(int lastSuit) { return Face(Card::kRankNone, lastSuit); }

// All four parameters have the same type, so a swapped pair would still compile; the order is
// north, east, south, west.
TrickCards Trick(Card north, Card east, Card south, Card west) { return TrickCards{north, east, south, west}; }

// The history has a row for each seat and a column for each trick, so one trick is gathered from
// four rows.
TrickCards ColumnOf(const TableState& state, int column)
{
    const TableState::History& history = state.m_history;
    return Trick(history[TableState::kRowNorth][column], history[TableState::kRowEast][column],
                 history[TableState::kRowSouth][column], history[TableState::kRowWest][column]);
}

// Stricter than the comparison tested below: a seat stored with rank 0 does not match one stored
// with rank 100, so this also checks which form of an empty seat was stored.
void ExpectSameCards(const TrickCards& actual, const TrickCards& expected)
{
    for (const auto& [got, want] :
         {std::pair{&actual.north, &expected.north}, std::pair{&actual.east, &expected.east},
          std::pair{&actual.south, &expected.south}, std::pair{&actual.west, &expected.west}}) {
        EXPECT_EQ(got->m_nRank, want->m_nRank);
        EXPECT_EQ(got->m_nSuit, want->m_nSuit);
        EXPECT_EQ(got->m_crTag, want->m_crTag);
    }
}

// Reset comes first so that it cannot undo the trick and trump chosen by the caller.
TableState StateAtTrick(int trick, int trump)
{
    TableState state;
    state.Reset();
    state.m_nTrick = trick;
    state.m_nTrump = trump;
    return state;
}

// In the partial trick only north has played. South's suit in the empty slots stands for the last
// suit it showed, so the gathered table carries 3, the suit of south's 10 in the full trick.
const TrickCards kPartial = Trick(Face(9, 3), Card(), EmptySouth(2), Card());
const TrickCards kFull = Trick(Face(9, 3), Face(14, 3), Face(10, 3), Face(11, 4));
const TrickCards kGathered = Trick(Card(), Card(), EmptySouth(3), Card());

// One reading of a run: the cards it saw and whether the trick read before was full.
struct Reading {
    const char* what;
    TrickCards cards;
    bool lastTrickFull;
    int expectedTrick;
    // The value the store call should return. In this file it is true just where trump is known
    // and the trick before was full, whether or not the index moves.
    bool expectedKeep;
};

TEST(TrickHistoryTest, RunWithTrumpKnownMovesOnOnlyAfterAFullTrick)
{
    TableState state = StateAtTrick(1, Card::kSuitSpades);
    // The index runs 1, 1, 1, 2, 2. Only the fourth reading moves it, having both a full trick
    // before it and cards that differ from the stored column.
    const Reading run[] = {
        {"partial trick overwrites the column", kPartial, false, 1, false},
        {"first full trick overwrites it again", kFull, false, 1, false},
        {"the same four cards again change nothing", kFull, true, 1, true},
        {"gathered in: the next column", kGathered, true, 2, true},
        {"empty table after an empty one: stays", kGathered, false, 2, false},
    };
    for (const Reading& reading : run) {
        SCOPED_TRACE(reading.what);
        EXPECT_EQ(board::StoreTrick(state, reading.cards, reading.lastTrickFull), reading.expectedKeep);
        EXPECT_EQ(state.m_nTrick, reading.expectedTrick);
        ExpectSameCards(ColumnOf(state, state.m_nTrick), reading.cards);
    }
    // The index has moved on to 2, and the finished trick must still stand in column 1.
    ExpectSameCards(ColumnOf(state, 1), kFull);
}

TEST(TrickHistoryTest, WithoutTrumpTheIndexNeverMovesAndNothingIsKept)
{
    TableState state = StateAtTrick(0, Card::kSuitNone);
    // The last pair is the one that moves the index when trump is known; here it overwrites column
    // 0 instead.
    for (const auto& [cards, lastFull] :
         {std::pair{kPartial, false}, std::pair{kFull, false}, std::pair{kFull, true}, std::pair{kGathered, true}}) {
        EXPECT_FALSE(board::StoreTrick(state, cards, lastFull));
        EXPECT_EQ(state.m_nTrick, 0);
        ExpectSameCards(ColumnOf(state, 0), cards);
    }
}

TEST(TrickHistoryTest, FifthTrickWrapsToTheFirstColumn)
{
    TableState state = StateAtTrick(4, Card::kSuitHearts);
    board::StoreTrick(state, kFull, false);
    EXPECT_TRUE(board::StoreTrick(state, kGathered, true));
    // Moving on from 4 gives 0, not 5, and the gathered table replaces whatever column 0 held.
    EXPECT_EQ(state.m_nTrick, 0);
    ExpectSameCards(ColumnOf(state, 0), kGathered);
    ExpectSameCards(ColumnOf(state, 4), kFull);
}

TEST(TrickHistoryTest, EmptySeatsCompareEqualWhicheverWayTheyWereStored)
{
    // Column 1 holds an empty north stored as a blank slot (rank 100); this reading's empty north
    // is all zero. Rank 0 and rank 100 are the same empty seat.
    TableState state = StateAtTrick(1, Card::kSuitClubs);
    TrickCards stored = kFull;
    stored.north = Face(Card::kRankNone, 0);
    board::StoreTrick(state, stored, false);
    TrickCards again = kFull;
    again.north = Card();
    // If the two empty norths counted as different, this reading would look like a new trick and
    // the index would go to 2.
    EXPECT_TRUE(board::StoreTrick(state, again, true));
    EXPECT_EQ(state.m_nTrick, 1);
}

TEST(TrickHistoryTest, NewHandRestartsTheIndexOnlyWhenOurSeatPlays)
{
    // The index restarts only with exactly five cards in hand and a south slot that is not greyed:
    // four or six cards leave it at 2, while an empty, face-down or face-up south slot allows the
    // restart.
    const struct {
        int trick;
        int handSize;
        int southRank;
        int expected;
    } cases[] = {
        {2, 5, Card::kRankNone, 0},   {2, 5, Card::kRankBack, 0}, {4, 5, 9, 0},
        {2, 5, Card::kRankGreyed, 2}, {2, 4, Card::kRankNone, 2}, {2, 6, Card::kRankBack, 2},
        {0, 5, Card::kRankNone, 0},
    };
    for (const auto& c : cases) {
        TableState state = StateAtTrick(c.trick, Card::kSuitSpades);
        // Six cards at most, ranks 9 to 14 with suits cycling 1 to 4, so no two are alike.
        for (int i = 0; i < c.handSize; ++i) state.m_hand.Add(Face(9 + i % 6, 1 + i % 4));
        state.m_south.SetRank(c.southRank);
        board::RestartTrickIndexOnNewHand(state);
        EXPECT_EQ(state.m_nTrick, c.expected)
            << "trick " << c.trick << ", " << c.handSize << " cards, south rank " << c.southRank;
    }
}

TEST(TrickHistoryTest, NewHandRightAfterAFullTrickStartsInTheSecondColumn)
{
    // The last hand's first trick stays in column 0: the new hand's first cards go to column 1.
    TableState state = StateAtTrick(2, Card::kSuitDiamonds);
    board::StoreTrick(state, kFull, false);
    // The index is set by hand to fill column 0, then put back to 2 as if the last hand had
    // stopped there.
    state.m_nTrick = 0;
    board::StoreTrick(state, kFull, false);
    state.m_nTrick = 2;
    for (int i = 0; i < 5; ++i) state.m_hand.Add(Face(9 + i, Card::kSuitHearts));

    board::RestartTrickIndexOnNewHand(state);
    // The restart takes the index from 2 to 0. The full flag is still set and the partial trick
    // differs from column 0, so the store moves on to column 1 before writing.
    EXPECT_TRUE(board::StoreTrick(state, kPartial, true));
    EXPECT_EQ(state.m_nTrick, 1);
    ExpectSameCards(ColumnOf(state, 0), kFull);
    ExpectSameCards(ColumnOf(state, 1), kPartial);
}

}  // namespace
}  // namespace board_test
