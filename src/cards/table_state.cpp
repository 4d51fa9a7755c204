/*
 * Returns a used reading to its starting values in place, so that what Reset leaves alone carries
 * over to the next panel or game.
 */
#include "cards/table_state.h"

namespace {

void Fill(TableState::RankSuitMatrix& matrix, BOOL value)
{
    for (auto& row : matrix) {
        row.fill(value);
    }
}

}  // namespace

void TableState::Reset()
{
    m_hand.RemoveAll();
    for (Card* slot : {&m_south, &m_east, &m_west, &m_north}) {
        slot->SetRank(Card::kRankNone);
    }
    m_nTrump = Card::kSuitNone;
    m_bNameTrumpPanel = false;
    m_bOrderUpPanel = false;
    m_bDiscardPhase = false;
    // TRUE here, while a default-constructed state holds FALSE: a new state and a reset one
    // differ.
    Fill(m_bUnplayed, TRUE);
    Fill(m_bMarked, FALSE);
    m_nTrick = 0;
    m_bPassPresent = false;
    m_bSpadesPresent = false;
    m_bClubsPresent = false;
    m_bHeartsPresent = false;
    m_bDiamondsPresent = false;
    m_nChosenSuit = Card::kSuitNone;
    for (auto& row : m_history) {
        for (Card& entry : row) {
            entry.SetRank(Card::kRankNone);
        }
    }
}
