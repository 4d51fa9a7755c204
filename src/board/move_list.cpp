// The move list's small operations: emptied by the table reader, copied and compared by the
// dialog to tell whether the hint changed. Each takes the board lock (the reader already holds it).
#include "board/euchre_board.h"

#include "cards/move.h"

#include <algorithm>

namespace board {

void CEuchreBoard::ClearMoves()
{
    const Guard locked = LockBoard();
    m_moves.clear();
}

void CEuchreBoard::SnapshotMoves()
{
    const Guard locked = LockBoard();
    m_movesSnapshot = m_moves;
}

bool CEuchreBoard::MovesUnchanged()
{
    const Guard locked = LockBoard();
    return std::equal(m_moves.begin(), m_moves.end(), m_movesSnapshot.begin(), m_movesSnapshot.end(), IsSameHint);
}

}  // namespace board
