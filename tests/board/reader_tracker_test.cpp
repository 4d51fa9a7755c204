// The table reader over a whole hand from the practice table's screens: the trick index, the
// trick history, the tracker of cards not yet played and the kept and full-trick copies, through
// five tricks and the wrap to the first column.
#include "board/euchre_board.h"

#include "tests/board/reader_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace board_test {
namespace {

using site::CardFace;
using site::SlotKind;

// The cards of trick t: our spades, north's diamonds, east's clubs, west's hearts, nine upwards.
CardFace Ours(int t) { return CardFace{9 + t, site::kSpades}; }
CardFace North(int t) { return CardFace{9 + t, site::kDiamonds}; }
CardFace East(int t) { return CardFace{9 + t, site::kClubs}; }
CardFace West(int t) { return CardFace{9 + t, site::kHearts}; }

// Our hand while cards first..4 are still in it.
std::vector<site::HandCard> HandFrom(int first)
{
    std::vector<site::HandCard> hand;
    for (int t = first; t < 5; ++t) hand.push_back(site::HandCard{Ours(t), true});
    return hand;
}

site::TableView TableWithTrump()
{
    site::TableView view;
    view.trump = site::TrumpIndicator{site::kHearts, site::kNorth, 0};
    return view;
}

// North and east have played, our turn.
site::TableView OurTurn(int t)
{
    site::TableView view = TableWithTrump();
    view.hand = HandFrom(t);
    view.slots[site::kSouth] = KindSlot(SlotKind::kBack);
    view.discardStrip = true;
    view.slots[site::kNorth] = site::Slot{SlotKind::kFace, North(t)};
    view.slots[site::kEast] = site::Slot{SlotKind::kFace, East(t)};
    return view;
}

// All four cards of trick t on the table.
site::TableView FullTrick(int t)
{
    site::TableView view = OurTurn(t);
    view.hand = HandFrom(t + 1);
    view.slots[site::kSouth] = site::Slot{SlotKind::kFace, Ours(t)};
    view.discardStrip = false;
    view.slots[site::kWest] = site::Slot{SlotKind::kFace, West(t)};
    return view;
}

void ExpectColumn(const TableState& state, int column, const std::pair<int, int> (&expected)[4])
{
    const int rows[] = {TableState::kRowNorth, TableState::kRowEast, TableState::kRowSouth, TableState::kRowWest};
    for (int i = 0; i < 4; ++i) {
        const Card& stored = state.m_history[rows[i]][column];
        EXPECT_EQ(stored.m_nRank, expected[i].first) << "column " << column << ", row " << rows[i];
        EXPECT_EQ(stored.m_nSuit, expected[i].second) << "column " << column << ", row " << rows[i];
    }
}

// The tracker: exactly the cards of tricks 0 to last count as played.
void ExpectPlayedThrough(const TableState& state, int last)
{
    std::set<std::pair<int, int>> played;
    for (int t = 0; t <= last; ++t)
        for (const CardFace& card : {Ours(t), North(t), East(t), West(t)}) played.insert({card.rank, card.suit});
    for (int rank = 9; rank <= 14; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            EXPECT_EQ(state.m_bUnplayed[rank - 9][suit - 1] == FALSE, played.count({rank, suit}) == 1)
                << "rank " << rank << ", suit " << suit;
}

class TrackerTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        OpenTable();
    }
};

TEST_F(TrackerTest, FiveTricksFillFiveColumnsAndTheNextTableWrapsToTheFirst)
{
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE("trick " + std::to_string(t));
        ASSERT_TRUE(Read(OurTurn(t)));
        EXPECT_EQ(board.m_state.m_nTrick, t);
        ExpectReadAs(board.m_state, OurTurn(t));
        ExpectColumn(board.m_state, t,
                     {{North(t).rank, North(t).suit},
                      {East(t).rank, East(t).suit},
                      {Card::kRankBack, t == 0 ? 0 : Ours(t - 1).suit},
                      {0, 0}});

        ASSERT_TRUE(Read(FullTrick(t)));
        EXPECT_EQ(board.m_state.m_nTrick, t);
        ExpectColumn(board.m_state, t,
                     {{North(t).rank, North(t).suit},
                      {East(t).rank, East(t).suit},
                      {Ours(t).rank, Ours(t).suit},
                      {West(t).rank, West(t).suit}});
        ExpectPlayedThrough(board.m_state, t);
        EXPECT_EQ(board.m_stateFullTrick.m_nTrick, t) << "the full trick is copied";
        EXPECT_EQ(board.m_stateFullTrick.m_south.m_nRank, Ours(t).rank);
        EXPECT_NE(board.m_stateKept.m_hand.GetSize(), 4 - t) << "no kept copy while the trick before was not full";

        ASSERT_TRUE(Read(FullTrick(t)));
        EXPECT_EQ(board.m_state.m_nTrick, t) << "the same trick again stays in its column";
        EXPECT_EQ(board.m_stateKept.m_nTrick, t) << "the kept copy follows a full trick";
        EXPECT_EQ(board.m_stateKept.m_hand.GetSize(), 4 - t);
    }

    // The cards are gathered in after the fifth trick: the empty table goes to column 0.
    ASSERT_TRUE(Read(TableWithTrump()));
    EXPECT_EQ(board.m_state.m_nTrick, 0);
    ExpectColumn(board.m_state, 0, {{0, 0}, {0, 0}, {Card::kRankNone, Ours(4).suit}, {0, 0}});
    ExpectColumn(board.m_state, 4,
                 {{North(4).rank, North(4).suit},
                  {East(4).rank, East(4).suit},
                  {Ours(4).rank, Ours(4).suit},
                  {West(4).rank, West(4).suit}});
    ExpectPlayedThrough(board.m_state, -1);
    EXPECT_EQ(board.m_stateKept.m_nTrick, 0);
    EXPECT_EQ(board.m_stateFullTrick.m_nTrick, 4) << "an empty table is no full trick";
}

TEST_F(TrackerTest, WithoutATrumpIndicatorEveryTrickStaysInTheFirstColumn)
{
    for (int t = 0; t < 2; ++t) {
        site::TableView partial = OurTurn(t);
        site::TableView full = FullTrick(t);
        partial.trump = full.trump = site::TrumpIndicator{};
        for (const site::TableView& view : {partial, full, full}) {
            Read(view);
            EXPECT_EQ(board.m_state.m_nTrick, 0);
        }
    }
    EXPECT_EQ(board.m_stateKept.m_nTrick, 0);
    EXPECT_EQ(board.m_stateKept.m_hand.GetSize(), 0) << "no kept copy without trump";
}

TEST_F(TrackerTest, UserMarksAreLeftAlone)
{
    board.m_state.m_bMarked[0][0] = TRUE;
    board.m_state.m_bMarked[5][3] = TRUE;
    Read(FullTrick(0));
    EXPECT_EQ(board.m_state.m_bMarked[0][0], TRUE);
    EXPECT_EQ(board.m_state.m_bMarked[5][3], TRUE);
    EXPECT_EQ(board.m_state.m_bMarked[1][1], FALSE);
}

}  // namespace
}  // namespace board_test
