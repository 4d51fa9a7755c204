// The Euchre board's table picture: tracker, hand, trick history, trump, and the hints (the
// bidding pictures and an arrow over each proposed move).
#include "board/euchre_board.h"

#include "board/board_canvas.h"
#include "board/board_layout.h"
#include "board/card_pictures.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace board {

namespace {

bool IsPanelUp(const TableState& state) { return state.m_bOrderUpPanel || state.m_bNameTrumpPanel; }

// Cells run downwards from the ace, while the state arrays are indexed upwards from the nine and
// by suit minus one. With the ace at 14, k = 2 gives rank 12 and rank index 3. kTrackerCells must
// not reach below the nine, or the index would turn negative.
void DrawTracker(platform::Image& canvas, const TableState& state)
{
    for (const TrackerBlock& block : kTrackerBlocks) {
        for (int k = 0; k < kTrackerCells; ++k) {
            const int rank = Card::kRankAce - k;
            const int rankIndex = rank - Card::kRankNine;
            const int suitIndex = block.suit - 1;
            if (!state.m_bUnplayed[rankIndex][suitIndex]) continue;  // a played card leaves its cell empty
            Card card;
            card.SetRank(rank);
            card.SetSuit(block.suit);
            card.m_bBright = true;
            // The user's mark on a tracker cell is shown as the card's highlight.
            card.m_bHighlighted = state.m_bMarked[rankIndex][suitIndex] != FALSE;
            const RECT cell = TrackerCell(block, k);
            card.Draw(canvas, POINT{cell.left, cell.top});
        }
    }
}

void DrawHand(platform::Image& canvas, const TableState& state)
{
    for (int i = 0; i < state.m_hand.GetSize(); ++i)
        state.m_hand[i].Draw(canvas, POINT{kHandFirstCard.x + kHandCardStep * i, kHandFirstCard.y});
}

void DrawHistoryCard(platform::Image& canvas, const Card& stored, POINT at)
{
    if (stored.m_nRank != Card::kRankUnset) {
        stored.Draw(canvas, at);
        return;
    }
    Card empty = stored;  // an unrecognised card shows as an empty one; the history keeps it
    empty.SetRank(Card::kRankNone);
    empty.Draw(canvas, at);
}

// Draws one cross of four cards for each trick up to and including the current one, each seat's
// card offset from the column's centre towards its side of the table. A trick index of 0 gives one
// column, a negative one none.
void DrawHistory(platform::Image& canvas, const TableState& state)
{
    // The index stays within the stored columns even if a reading ever left it outside them.
    const int lastColumn = std::min(state.m_nTrick, TableState::kHistoryColumns - 1);
    for (int t = 0; t <= lastColumn; ++t) {
        const POINT centre = HistoryColumnCentre(t);
        const int dx = kHistoryHorizontalOffset;
        const int dy = kHistoryVerticalOffset;
        DrawHistoryCard(canvas, state.m_history[TableState::kRowNorth][t], POINT{centre.x, centre.y - dy});
        DrawHistoryCard(canvas, state.m_history[TableState::kRowEast][t], POINT{centre.x + dx, centre.y});
        DrawHistoryCard(canvas, state.m_history[TableState::kRowSouth][t], POINT{centre.x, centre.y + dy});
        DrawHistoryCard(canvas, state.m_history[TableState::kRowWest][t], POINT{centre.x - dx, centre.y});
    }
}

// Suits count from 1 and the icons from 0, so trump 3 picks icons[2], the spade. A value outside
// the four suits, such as no trump yet, draws nothing.
void DrawTrump(platform::Image& canvas, int trump)
{
    const std::array<const screen::CExtBitmap*, 4> icons{&g_bmpDiamond, &g_bmpHeart, &g_bmpSpade, &g_bmpClub};
    if (trump >= Card::kSuitDiamonds && trump <= Card::kSuitClubs)
        DrawPicture(canvas, *icons[static_cast<std::size_t>(trump - 1)], kTrumpIconAt);
}

}  // namespace

// The lock is held for the whole picture, so the cards, the panel flags and the moves all come
// from one state and no decision can rebuild m_moves while the arrows are drawn.
void CEuchreBoard::Draw(platform::Image& canvas)
{
    const Guard locked = LockBoard();
    const TableState& state = m_state;
    const bool panelUp = IsPanelUp(state);
    const bool showHint = m_bShowHint;  // one reading for the whole picture

    // The tracker and the bidding pictures never appear in the same picture: those need a panel up
    // and hints on, which is just when the tracker is left out.
    if (!(panelUp && showHint)) DrawTracker(canvas, state);
    DrawHand(canvas, state);
    DrawHistory(canvas, state);
    DrawTrump(canvas, state.m_nTrump);

    if (showHint) {
        // All three choices are shown whatever the decision was; the arrow drawn from m_moves
        // points out the proposed one. If both panel flags are set, this panel wins.
        if (state.m_bOrderUpPanel) {
            DrawPicture(canvas, m_picOrderUp, kOrderUpPictureAt);
            DrawPicture(canvas, m_picOrderUpAlone, kOrderUpAlonePictureAt);
            DrawPicture(canvas, m_picPass, kPassPictureAt);
        } else if (state.m_bNameTrumpPanel) {
            // Clubs shows the Yes button: the site offers no clubs button picture.
            const std::array<const screen::CExtBitmap*, 5> choices{&m_picPass, &m_picDiamonds, &m_picHearts,
                                                                   &m_picSpades, &m_picClubs};
            // The chosen suit indexes the array directly, with 0 for pass and 1 to 4 for the
            // suits, so 2 shows hearts. The check keeps a value outside that range from reading
            // past the array.
            if (state.m_nChosenSuit >= 0 && state.m_nChosenSuit < static_cast<int>(choices.size()))
                DrawPicture(canvas, *choices[static_cast<std::size_t>(state.m_nChosenSuit)], kChosenSuitPictureAt);
        }
    }

    // A card back in the south trick place is taken as the sign that the player is to move.
    const bool playersTurn = state.m_south.m_nRank == Card::kRankBack;
    // With automatic play on, no arrow is drawn. After the OK box has been seen, arrows return
    // only for a bidding panel.
    const bool arrowsShown = !m_bAutoPlay && showHint && (!m_bOkBoxSeen || panelUp);
    if ((playersTurn || panelUp) && arrowsShown)
        for (const Move& move : m_moves) DrawPicture(canvas, m_bmpArrow, move.m_ptMarker);
}

}  // namespace board
