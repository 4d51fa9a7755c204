/*
 * Asks the bidding or card-play rules for a choice on one table state, then wraps that choice as a
 * move for the caller to carry out.
 */
#include "board/move_decision.h"

#include "cards/bidding_rules.h"
#include "cards/card.h"
#include "cards/card_play_rule.h"

namespace board {

std::optional<Move> DecideMove(TableState& state, POINT orderUpAnchor)
{
    // Tested first, so the order-up panel wins should both panel flags be set.
    if (state.m_bOrderUpPanel)
        return rules::ShouldOrderUp(state) ? OrderUpMove(orderUpAnchor) : FirstRoundPassMove(orderUpAnchor);

    if (state.m_bNameTrumpPanel) {
        const std::optional<rules::NameTrumpChoice> choice = rules::ChooseTrumpToName(state);
        if (!choice) return std::nullopt;
        // Reached only with a choice in hand; the empty return above skips this write.
        state.m_nChosenSuit = choice->m_nSuit;
        return NameTrumpMove(choice->m_ptButton);
    }

    int index = 0;
    if (!rules::ChooseCard(state, index)) return std::nullopt;
    return HandCardMove(index, state.m_hand[index].m_pt);
}

bool IsBiddingPanelUp(const TableState& state) { return state.m_bOrderUpPanel || state.m_bNameTrumpPanel; }

bool IsPlayersTurn(const TableState& state) { return state.m_south.m_nRank == Card::kRankBack; }

}  // namespace board
