// The user's clicks on the board's picture: a tracker cell toggles its card's mark, the plaque
// resets the reading; both redraw the board after leaving the lock.
#include "board/euchre_board.h"

#include "cards/card.h"
#include "cards/table_state.h"
#include "tests/board/paint_fixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>

namespace board_test {
namespace {

// Clicks on the tracker and resets the table state, then checks the marks, the repaint requests
// and the state of the board lock. The fixture replaces the board's two repaint handlers with
// counters, and the first of them also tests from a second thread whether the lock is free at that
// moment. A test puts the table state in a known condition, acts once or twice and compares the
// whole mark matrix, so a mark set on a wrong card fails as well.
struct Cell {
    int rank;
    int suit;
};

class TrackerClickTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The handlers capture this and write to the counters below, so they are installed per
        // test, after the base fixture's setup.
        board.SetRepaintHandlers(
            [this] {
                ++paintsNow;
                lockFreeAtRepaint = LockIsFree();
            },
            [this] { ++invalidations; });
    }

    // Whether another thread could take the board lock now.
    bool LockIsFree()
    {
        // The attempt needs a thread of its own: the thread that holds a recursive lock would get
        // it again, and trying a std::mutex one already owns is undefined. A lock obtained is
        // released when the lambda ends, and free is read only after the join.
        bool free = false;
        std::thread probe([&] {
            std::unique_lock lock(board.m_csBoard, std::try_to_lock);
            free = lock.owns_lock();
        });
        probe.join();
        return free;
    }

    static TableState::RankSuitMatrix MarkedOnly(std::optional<Cell> cell)
    {
        TableState::RankSuitMatrix marks{};
        // Rows count from the nine and columns from diamonds: the king of spades, rank 13 and suit
        // 3, is [4][2].
        if (cell) marks[cell->rank - 9][cell->suit - 1] = TRUE;
        return marks;
    }

    int paintsNow = 0;
    int invalidations = 0;
    bool lockFreeAtRepaint = false;
};

// Cells are 16 x 28 and 17 pixels apart, running from ace to nine. The spade ace covers x 10 to
// 25, column 26 is a gap, and the king starts at 27. The hearts block starts at (116, 45), so its
// nine starts at 116 + 5 * 17 = 201 and ends at (216, 72).
TEST_F(TrackerClickTest, AClickTogglesTheCardOfTheCellUnderItAndRedraws)
{
    // clang-format off
    const struct {
        POINT point;
        std::optional<Cell> cell;
    } cases[] = {
        {{26, 20}, std::nullopt},                                  // right of the spade ace's cell
        {{27, 20}, Cell{Card::kRankKing, Card::kSuitSpades}},
        {{10, 44}, std::nullopt},                                  // between the two rows of blocks
        {{10, 45}, Cell{Card::kRankAce, Card::kSuitClubs}},
        {{10, 16}, Cell{Card::kRankAce, Card::kSuitSpades}},
        {{9, 16}, std::nullopt},
        {{25, 43}, Cell{Card::kRankAce, Card::kSuitSpades}},
        {{116, 16}, Cell{Card::kRankAce, Card::kSuitDiamonds}},
        {{216, 72}, Cell{Card::kRankNine, Card::kSuitHearts}},    // the last cell's last pixel
        {{217, 72}, std::nullopt},
        {{216, 73}, std::nullopt},
        {{150, 200}, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.point.x << "," << c.point.y);
        // Clearing the marks first means that a hit always turns a mark on, whatever the previous
        // case clicked.
        board.m_state.Reset();
        paintsNow = invalidations = 0;
        board.OnTrackerClick(c.point.x, c.point.y);
        EXPECT_EQ(board.m_state.m_bMarked, MarkedOnly(c.cell));
        EXPECT_EQ(paintsNow, c.cell ? 1 : 0);
        EXPECT_EQ(invalidations, c.cell ? 1 : 0);
        if (c.cell) {
            EXPECT_TRUE(lockFreeAtRepaint);
        }
    }
}

TEST_F(TrackerClickTest, TwoClicksOnOneCellLeaveTheMarkAsItWas)
{
    board.m_state.Reset();
    board.OnTrackerClick(27, 20);
    // This is another point of the same cell, the king of spades at x 27 to 42 and y 16 to 43.
    // Removing a mark repaints as well, hence two paints.
    board.OnTrackerClick(30, 40);
    EXPECT_EQ(board.m_state.m_bMarked, MarkedOnly(std::nullopt));
    EXPECT_EQ(paintsNow, 2);
}

TEST_F(TrackerClickTest, APlayedCardIsMarkedToo)
{
    board.m_state.Reset();
    board.m_state.m_bUnplayed[Card::kRankAce - 9][Card::kSuitClubs - 1] = FALSE;
    board.OnTrackerClick(12, 50);
    EXPECT_EQ(board.m_state.m_bMarked, MarkedOnly(Cell{Card::kRankAce, Card::kSuitClubs}));
}

TEST_F(TrackerClickTest, ThePlaqueClearsMarksHistoryAndTrumpAndShowsEveryCardAgain)
{
    TableState& state = board.m_state;
    state.Reset();
    state.m_bMarked[2][3] = TRUE;
    state.m_bUnplayed[0][0] = FALSE;
    state.m_nTrump = Card::kSuitSpades;
    state.m_nTrick = 3;
    state.m_history[TableState::kRowWest][2] = MakeCard(Card::kRankQueen, Card::kSuitHearts);
    const DWORD lastAction = board.m_dwLastActionTick;
    // With the clock moved on, a reset that stored the current tick would no longer match
    // lastAction.
    clock.Advance(5000);

    board.ResetAndRedraw();

    EXPECT_EQ(state.m_bMarked, MarkedOnly(std::nullopt));
    for (const auto& ranks : state.m_bUnplayed)
        for (const BOOL unplayed : ranks) EXPECT_NE(unplayed, FALSE);
    EXPECT_EQ(state.m_nTrump, 0);
    EXPECT_EQ(state.m_nTrick, 0);
    for (const auto& row : state.m_history)
        for (const Card& card : row) EXPECT_EQ(card.m_nRank, Card::kRankNone);
    EXPECT_EQ(board.m_dwLastActionTick, lastAction);  // only the table state starts afresh
    EXPECT_EQ(paintsNow, 1);
    EXPECT_EQ(invalidations, 1);
    EXPECT_TRUE(lockFreeAtRepaint);
}

}  // namespace
}  // namespace board_test
