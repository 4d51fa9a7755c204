// The screen detector's work on the name-trump panel (the second bidding round): finding the
// panel, and recording which of its five buttons are present and where they lie.
// Thread rule: runs inside the table reading, under the board lock.
#pragma once

#include "board/euchre_board.h"
#include "cards/table_state.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"

#include <array>
#include <optional>

namespace board {

// One button of the panel: its picture and the table-state fields that record it.
struct NameTrumpButton {
    screen::CExtBitmap CEuchreBoard::*picture;
    bool TableState::*present;
    POINT TableState::*point;  // game coordinates
};

// The buttons in the order their pictures are tried at each position.
inline constexpr std::array<NameTrumpButton, 5> kNameTrumpButtons{{
    {&CEuchreBoard::m_tplNamePass, &TableState::m_bPassPresent, &TableState::m_ptPass},
    {&CEuchreBoard::m_tplNameHearts, &TableState::m_bHeartsPresent, &TableState::m_ptHearts},
    {&CEuchreBoard::m_tplNameSpades, &TableState::m_bSpadesPresent, &TableState::m_ptSpades},
    {&CEuchreBoard::m_tplNameClubs, &TableState::m_bClubsPresent, &TableState::m_ptClubs},
    {&CEuchreBoard::m_tplNameDiamonds, &TableState::m_bDiamondsPresent, &TableState::m_ptDiamonds},
}};

// Where the pass button is clicked when the strip does not show it: game coordinates.
constexpr POINT kDefaultPassPoint{372, 60};

// The first position of the panel's area (rows 49 to 71, columns 402 down to 7) at which any of
// the five pictures matches.
std::optional<POINT> FindNameTrumpPanel(const CEuchreBoard& board, const screen::CExtBitmap& capture);

// Records the panel found at capture point hit in the current state: the state is reset, the
// panel flag set, and the buttons found at the hit and in a second capture of the strip of game
// rows hit.y + 6 onwards, which reaches 136 pixels left of the game area (and may reach past the
// screen's edges where the game area does not). Returns the detector's
// result: false (read the table) normally and while the table origin is unknown; true (the
// reading ends as for a box) when the strip cannot be captured or the game window has gone.
bool AnswerNameTrumpPanel(CEuchreBoard& board, const screen::CExtBitmap& capture, POINT hit);

}  // namespace board
