// One reading of the table: the hand, the four trick slots, trump, both bidding panels with the
// second panel's buttons, the discard phase, the tracker of unplayed cards with the user's marks,
// the trick history, and the suit chosen on the second panel.
// No lock of its own: the board guards its states with its board lock.
#pragma once

#include "cards/card.h"
#include "cards/card_set.h"
#include "platform/win_types.h"

#include <array>

class TableState {
public:
    static constexpr int kTrackedRanks = 6;  // nine to ace
    static constexpr int kSuits = 4;
    static constexpr int kSeats = 4;
    static constexpr int kHistoryColumns = 6;  // tricks 0 to 4; the last column is only reset

    // History rows, one per seat.
    static constexpr int kRowNorth = 0;
    static constexpr int kRowEast = 1;
    static constexpr int kRowSouth = 2;
    static constexpr int kRowWest = 3;

    // Indexed [rank - 9][suit - 1]; an entry counts as set when it is non-zero.
    using RankSuitMatrix = std::array<std::array<BOOL, kSuits>, kTrackedRanks>;
    // Indexed [row][trick].
    using History = std::array<std::array<Card, kHistoryColumns>, kSeats>;

    // Empty hand, unset cards, every flag, count and point zero, both matrices FALSE.
    TableState() = default;

    // Starts afresh for a new game or a new panel. The trick and history cards only get rank 100
    // (they keep suit, tag, point and flags: the rules read the south slot's last suit), every
    // card counts as unplayed again, and the five button points stay as they are.
    void Reset();

    CardSet m_hand;
    Card m_south;  // our slot; the turned-up card while the order-up panel shows
    Card m_east;
    Card m_west;
    Card m_north;  // partner
    int m_nTrump = Card::kSuitNone;
    bool m_bOrderUpPanel = false;
    bool m_bDiscardPhase = false;
    RankSuitMatrix m_bUnplayed{};
    RankSuitMatrix m_bMarked{};
    int m_nTrick = 0;  // history column of the current trick, 0 to 4
    History m_history;
    bool m_bNameTrumpPanel = false;
    POINT m_ptPass;
    bool m_bPassPresent = false;
    bool m_bSpadesPresent = false;
    POINT m_ptSpades;
    bool m_bClubsPresent = false;
    POINT m_ptClubs;
    bool m_bHeartsPresent = false;
    POINT m_ptHearts;
    bool m_bDiamondsPresent = false;
    POINT m_ptDiamonds;
    int m_nChosenSuit = Card::kSuitNone;  // named on the second panel; 0 = pass
};
