// The table reader: one capture of the game area becomes the current table state. After the
// screen detector has had its look, the reader reads the south slot, the discard phase, the hand,
// the other three slots and the trump indicator, keeps the trick index and history, recomputes
// the cards not yet played and takes the kept and full-trick copies.
#include "board/euchre_board.h"

#include "board/status_texts.h"
#include "board/table_reader_history.h"
#include "screen/color_vector.h"

#include <array>

namespace board {

namespace {

// The reader's pictures mark the pixels they do not compare in pure white.
constexpr COLORREF kReaderKeyColor = RGB(255, 255, 255);
constexpr double kReaderTolerance = 70.0;

// Card corners, capture coordinates.
constexpr POINT kSouthSlot{150, 170};
constexpr POINT kNorthSlot{150, 48};
constexpr POINT kWestSlot{17, 110};
constexpr POINT kEastSlot{283, 110};
constexpr POINT kDiscardStrip{158, 202};

// The hand row: a card's black left border shows on both test rows before the card is tried.
constexpr int kHandTop = 280;
constexpr int kHandFirstColumn = 10;
constexpr int kHandLastColumn = 327;
constexpr int kBorderTestRows[] = {285, 286};
constexpr COLORREF kBorderColor = RGB(1, 1, 1);
constexpr double kBorderTolerance = 10.0;
constexpr int kCardStep = 13;  // a recognised card is not tested again inside its width

// The trump indicator's places, in the order tried; each is tried on three rows, top down.
constexpr POINT kTrumpPlaces[] = {{389, 132}, {256, 192}, {123, 132}, {256, 70}};
constexpr int kTrumpRows = 3;

// Markers missed over the program's life after which each further miss drops the game window.
constexpr int kMarkerMissesBeforeDrop = 10;

constexpr int kEightBitDisplay = 8;

bool IsCardBorder(const screen::CExtBitmap& capture, int x)
{
    for (const int y : kBorderTestRows)
        if (!(screen::ColorDistance(capture.GetPixel(x, y), kBorderColor) < kBorderTolerance)) return false;
    return true;
}

CardSet ReadHand(const CEuchreBoard& board, const screen::CExtBitmap& capture)
{
    CardSet hand;
    for (int x = kHandFirstColumn; x <= kHandLastColumn;) {
        Card card;
        if (IsCardBorder(capture, x) && board.RecognizeCard(x, kHandTop, capture, card)) {
            hand.Add(card);
            x += kCardStep;
        } else {
            ++x;
        }
    }
    return hand;
}

// The trump suit shown by the indicator; the last place and row that shows an icon decides.
// Suit 0 when no icon shows.
int ReadTrump(const CEuchreBoard& board, const screen::CExtBitmap& capture)
{
    const std::pair<const screen::CExtBitmap*, int> icons[] = {
        {&board.m_tplTrumpSpades, Card::kSuitSpades},
        {&board.m_tplTrumpDiamonds, Card::kSuitDiamonds},
        {&board.m_tplTrumpHearts, Card::kSuitHearts},
        {&board.m_tplTrumpClubs, Card::kSuitClubs},
    };
    int trump = Card::kSuitNone;
    for (const POINT place : kTrumpPlaces) {
        for (int row = 0; row < kTrumpRows; ++row) {
            for (const auto& [icon, suit] : icons) {
                if (icon->MatchAt(capture, place.x, place.y + row, kReaderKeyColor, kReaderTolerance)) {
                    trump = suit;
                    break;
                }
            }
        }
    }
    return trump;
}

// Reads the card at a slot into a fresh card: the card as the history stores it (all zero when
// nothing is there), and sets the slot to it, or to a blank card when nothing is there.
Card ReadSlot(const CEuchreBoard& board, const screen::CExtBitmap& capture, POINT corner, Card& slot)
{
    Card card;
    if (board.RecognizeCard(corner.x, corner.y, capture, card)) {
        slot = card;
    } else {
        slot = Card();
        slot.m_nRank = Card::kRankNone;
    }
    return card;
}

}  // namespace

bool CEuchreBoard::ReadTable(const RECT* gameRect)
{
    if (!IsMouseFree()) {
        SetStatus(IDS_WAITING);
        m_bGameFound = false;
        return true;
    }

    // Drops the game window after a failed reading; the next update looks for it again.
    const auto dropGame = [this](int statusWhileLastWindowLives) {
        const HWND last = m_hLastGameWnd;
        const bool lastLives = last != kNoWindow && Services().desktop.IsWindow(last);
        SetStatus(lastLives ? statusWhileLastWindowLives : IDS_GAME_NOT_FOUND);
        m_bGameFound = false;
        m_hGameWnd = kNoWindow;
        return true;
    };
    // A capture cut by the screen's edge fails here too: its positions would all be shifted.
    screen::CExtBitmap& capture = m_capture;
    if (!CaptureScreenArea(*gameRect, capture)) return dropGame(IDS_WAITING);
    if (m_nBitsPerPixel == kEightBitDisplay) return dropGame(IDS_256_COLORS);

    if (DetectScreen(capture)) {
        m_bGameFound = false;
        ClearMoves();
        return true;
    }
    if (!m_bGameFound) {
        if (m_nMarkerMisses > kMarkerMissesBeforeDrop) m_hGameWnd = kNoWindow;
        return true;
    }

    const bool lastTrickFull = IsTrickFull();
    m_state.m_hand.RemoveAll();
    for (Card* slot : {&m_state.m_south, &m_state.m_east, &m_state.m_west, &m_state.m_north})
        slot->SetRank(Card::kRankNone);

    RecognizeCard(kSouthSlot.x, kSouthSlot.y, capture, m_state.m_south);
    m_state.m_bDiscardPhase =
        m_state.m_south.m_nRank == Card::kRankBack &&
        !m_tplDiscardStrip.MatchAt(capture, kDiscardStrip.x, kDiscardStrip.y, kReaderKeyColor, kReaderTolerance);
    m_state.m_hand = ReadHand(*this, capture);

    TrickCards cards;
    cards.north = ReadSlot(*this, capture, kNorthSlot, m_state.m_north);
    cards.west = ReadSlot(*this, capture, kWestSlot, m_state.m_west);
    cards.east = ReadSlot(*this, capture, kEastSlot, m_state.m_east);
    if (const int trump = ReadTrump(*this, capture); trump != Card::kSuitNone) m_state.m_nTrump = trump;

    RestartTrickIndexOnNewHand(m_state);
    cards.south = m_state.m_south;
    if (StoreTrick(m_state, cards, lastTrickFull)) m_stateKept = m_state;

    for (int rank = Card::kRankAce; rank >= Card::kRankNine; --rank)
        for (const int suit : {Card::kSuitSpades, Card::kSuitClubs, Card::kSuitHearts, Card::kSuitDiamonds})
            m_state.m_bUnplayed[rank - Card::kRankNine][suit - 1] = WasPlayed(rank, suit) ? FALSE : TRUE;

    if (IsTrickFull()) m_stateFullTrick = m_state;
    return true;
}

}  // namespace board
