// The Euchre board: the board for the site's Euchre table. It owns the three table states, the
// reference pictures that the reading tests captures against, the pictures the painting shows, the
// order-up panel's anchor and the move list with its snapshot, and supplies the board's virtual
// operations for Euchre.
//
// Where the operations live:
//   euchre_board.cpp       construction, pictures, reset, run state, the small overrides
//   card_recognition.cpp   GetGameRect, RecognizeCard, WasPlayed, IsTrickFull
//   bidding.cpp            the bidding and card-play members over the rules of cards/
//   table_reader.cpp       ReadTable (the table reader)
//   screen_detector.cpp    DetectScreen (the screen detector)
//   the decide-and-act and painting files: DecideAndAct, the move-list operations, Draw,
//                          ResetAndRedraw, OnTrackerClick
//
// Thread rules (besides those of Board): the constructor runs on the user-interface thread before
// any other thread can reach the board. The table states and the move lists are read and written
// only under the board lock; the pictures are only read after construction. The destructor stops
// the worker before any member goes.
#pragma once

#include "board/board.h"
#include "board/picture_ids.h"
#include "cards/card.h"
#include "cards/move.h"
#include "cards/table_state.h"
#include "platform/services.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"

#include <array>
#include <string>
#include <vector>

namespace board {

class CEuchreBoard : public Board {
public:
    explicit CEuchreBoard(const platform::Services& services);
    ~CEuchreBoard() override;

    // --- Board's virtual operations, in the order Board declares them ---
    // " in Euchre", with the leading blank.
    std::string GetGameSuffix() const override;
    // Resets the current table state only: Board::Reset is not run.
    void Reset() override;
    // Defined by the table reader (table_reader.cpp).
    bool ReadTable(const RECT* gameRect) override;
    // Draws the table picture and the hints; called by OnPaint under the board lock.
    void Draw(platform::Image& canvas) override;
    // Defined by the screen detector (screen_detector.cpp).
    bool DetectScreen(const screen::CExtBitmap& capture) override;
    // Reads the table, decides, keeps the decision as the move list and (while clicking is on)
    // performs it.
    bool DecideAndAct(bool readFirst) override;
    // Empties the move list under the board lock.
    void ClearMoves() override;
    // Cycle count and post-action delay := 0.
    void ClearRunState() override;
    // TRUE when the window's client area is wider than 700 pixels.
    BOOL IsWideWindow(HWND window) override;
    // Copies the move list into the snapshot, under the board lock.
    void SnapshotMoves() override;
    // The move list equals the snapshot (marker and click points; the hand index plays no part).
    bool MovesUnchanged() override;
    // The screen rectangle of the game area; with the origin (0, 0) the game window's rectangle;
    // when the window's rectangle cannot be read, rect keeps what the caller passed.
    void GetGameRect(RECT* rect) override;

    // The kept state := a reset state.
    void ResetKeptState();

    // --- The user's clicks on the board picture (user-interface thread) ---
    // The plaque: resets the current table state and repaints.
    void ResetAndRedraw();
    // A click at board client point (x, y): a tracker cell marks or unmarks its card.
    void OnTrackerClick(int x, int y);

    // --- Card recognition (no state, no lock of their own; under the board lock) ---
    // Recognises a card, card back or greyed back with its top-left corner at capture point
    // (x, y), trying rows y - 1, y and y + 1; writes rank, suit, click point (the matched corner
    // as a game point) and bright flag into card. False, with the card untouched, when nothing
    // is recognised.
    bool RecognizeCard(int x, int y, const screen::CExtBitmap& capture, Card& card) const;
    // Whether a card of exactly this rank and suit lies in history columns 0 to the trick index.
    bool WasPlayed(int rank, int suit) const;
    // Whether the trick on the table is complete: no bidding panel, no discard phase, and every
    // trick card a face card or a greyed back.
    bool IsTrickFull() const;

    // --- Bidding and card play over the current state (the rules of cards/) ---
    int CountUpSuit() const;
    int CountAces() const;
    int CountKings() const;
    BOOL HasRightBower() const;
    BOOL HasLeftBower() const;
    int CountTrumpStrength(int suit) const;
    BOOL ShouldOrderUp() const;
    bool ChooseCard(int& index) const;

    // --- Members, in construction order (destruction runs in reverse, once the worker has
    // stopped): the three table states; the reference pictures of the reader and the detector;
    // the order-up anchor; the bidding pictures; the OK-box flag; the move lists; the reading's
    // capture. ---
    TableState m_state;                                // the current table state
    TableState m_stateKept;                            // taken after a stored trick; put back at the game end
    TableState m_stateFullTrick;                       // taken whenever the trick is complete; put back at the OK box
    std::array<screen::CExtBitmap, 6> m_tplBlackRank;  // 209 + i: rank 9 + i
    std::array<screen::CExtBitmap, 6> m_tplRedRank;    // 309 + i: rank 9 + i
    std::array<screen::CExtBitmap, 4> m_tplSuit;       // 152 + i: suit i + 1
    screen::CExtBitmap m_tplTrumpHearts;
    screen::CExtBitmap m_tplTrumpDiamonds;
    screen::CExtBitmap m_tplTrumpSpades;
    screen::CExtBitmap m_tplTrumpClubs;
    screen::CExtBitmap m_tplCardBack;
    screen::CExtBitmap m_tplDiscardStrip;
    screen::CExtBitmap m_tplGreyBack;
    screen::CExtBitmap m_tplButtonEdge;
    screen::CExtBitmap m_tplTableMarker;
    screen::CExtBitmap m_tplSeatEmpty;
    screen::CExtBitmap m_tplYesBox;
    screen::CExtBitmap m_tplOrderUpPanel;
    screen::CExtBitmap m_tplOtherScreen;
    screen::CExtBitmap m_tplOkButton;
    screen::CExtBitmap m_tplPlayAgainBox;
    screen::CExtBitmap m_tplYesLabel;
    screen::CExtBitmap m_tplGameEndBox;
    screen::CExtBitmap m_tplPlayAgainFixed;
    screen::CExtBitmap m_tplStartGameBox;
    screen::CExtBitmap m_tplNoticePanel;
    screen::CExtBitmap m_tplJoinRequest;
    screen::CExtBitmap m_tplNamePass;
    screen::CExtBitmap m_tplNameHearts;
    screen::CExtBitmap m_tplNameSpades;
    screen::CExtBitmap m_tplNameClubs;
    screen::CExtBitmap m_tplNameDiamonds;
    screen::CExtBitmap m_tplLossMark;
    screen::CExtBitmap m_tplNoBox;
    POINT m_ptOrderUpAnchor;  // capture coordinates; not changed by Reset
    screen::CExtBitmap m_picOrderUp;
    screen::CExtBitmap m_picOrderUpAlone;
    screen::CExtBitmap m_picPass;
    screen::CExtBitmap m_picDiamonds;
    screen::CExtBitmap m_picHearts;
    screen::CExtBitmap m_picSpades;
    screen::CExtBitmap m_picClubs;
    BYTE m_bOkBoxSeen = 0;
    std::vector<Move> m_moves;          // at most one move: the last decision
    std::vector<Move> m_movesSnapshot;  // taken by SnapshotMoves
    // The reading's capture of the game area, kept between readings (under the board lock) only
    // so that each reading reuses the memory of the last.
    screen::CExtBitmap m_capture;
};

}  // namespace board
