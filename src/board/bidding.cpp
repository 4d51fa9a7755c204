// The bidding and card-play members: the rules of cards/ applied to the current table state.
#include "board/euchre_board.h"

#include "cards/bidding_rules.h"
#include "cards/card_play_rule.h"

namespace board {

int CEuchreBoard::CountUpSuit() const { return rules::CountUpSuit(m_state); }
int CEuchreBoard::CountAces() const { return rules::CountAces(m_state); }
int CEuchreBoard::CountKings() const { return rules::CountKings(m_state); }
BOOL CEuchreBoard::HasRightBower() const { return rules::HasRightBower(m_state); }
BOOL CEuchreBoard::HasLeftBower() const { return rules::HasLeftBower(m_state); }
int CEuchreBoard::CountTrumpStrength(int suit) const { return rules::CountTrumpStrength(m_state, suit); }
BOOL CEuchreBoard::ShouldOrderUp() const { return rules::ShouldOrderUp(m_state); }
bool CEuchreBoard::ChooseCard(int& index) const { return rules::ChooseCard(m_state, index); }

}  // namespace board
