/*
 * Files each reading's four cards in a history with one row per seat and one column per trick. A
 * column is rewritten until its trick has been seen full; after that, the first differing reading
 * opens the next one. The index restart has to come before the store, which files by that index.
 */
#include "board/table_reader_history.h"

namespace board {

namespace {

constexpr int kHandSize = 5;
constexpr int kLastTrickColumn = 4;

bool SameAsColumn(const TableState& state, const TrickCards& cards, int column)
{
    const TableState::History& history = state.m_history;
    return cards.north == history[TableState::kRowNorth][column] &&
           cards.east == history[TableState::kRowEast][column] &&
           cards.south == history[TableState::kRowSouth][column] && cards.west == history[TableState::kRowWest][column];
}

void StoreColumn(TableState& state, const TrickCards& cards, int column)
{
    TableState::History& history = state.m_history;
    history[TableState::kRowNorth][column] = cards.north;
    history[TableState::kRowEast][column] = cards.east;
    history[TableState::kRowSouth][column] = cards.south;
    history[TableState::kRowWest][column] = cards.west;
}

}  // namespace

void RestartTrickIndexOnNewHand(TableState& state)
{
    if (state.m_nTrick > 0 && state.m_hand.GetSize() == kHandSize && state.m_south.m_nRank != Card::kRankGreyed)
        state.m_nTrick = 0;
}

bool StoreTrick(TableState& state, const TrickCards& cards, bool lastTrickFull)
{
    if (state.m_nTrump > Card::kSuitNone && lastTrickFull) {
        if (!SameAsColumn(state, cards, state.m_nTrick)) {
            // With trump known and a full trick in column 1, a reading of the emptied table goes
            // to column 2, so the finished trick survives in column 1.
            state.m_nTrick = state.m_nTrick >= kLastTrickColumn ? 0 : state.m_nTrick + 1;
            StoreColumn(state, cards, state.m_nTrick);
        }
        return true;
    }
    StoreColumn(state, cards, state.m_nTrick);
    return false;
}

}  // namespace board
