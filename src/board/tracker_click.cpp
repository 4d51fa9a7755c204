// The user's clicks on the board's picture: a tracker cell marks or unmarks its card, the plaque
// starts the reading afresh. Both run on the user-interface thread and redraw after leaving the
// board lock.
#include "board/euchre_board.h"

#include "board/board_layout.h"

namespace board {

void CEuchreBoard::ResetAndRedraw()
{
    {
        const Guard locked = LockBoard();
        Reset();
    }
    RepaintBoard();
}

void CEuchreBoard::OnTrackerClick(int x, int y)
{
    const POINT point{x, y};
    for (const TrackerBlock& block : kTrackerBlocks) {
        for (int k = 0; k < kTrackerCells; ++k) {
            if (!PtInRect(TrackerCell(block, k), point)) continue;
            {
                const Guard locked = LockBoard();
                // Marks live in the current state even for a card already played.
                BOOL& mark = m_state.m_bMarked[Card::kRankAce - k - Card::kRankNine][block.suit - 1];
                mark = mark ? FALSE : TRUE;
            }
            RepaintBoard();
            return;
        }
    }
}

}  // namespace board
