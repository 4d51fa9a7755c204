// The game area on the screen, the recognition of one card in a capture of it, and two questions
// about the trick history and the trick on the table.
#include "board/euchre_board.h"

#include "board/game_coordinates.h"

#include <cstddef>
#include <optional>

namespace board {

namespace {

constexpr COLORREF kWhiteKey = RGB(255, 255, 255);
// The grey back is tested before the glyphs at each step, so a match at this tolerance ends the
// search with no face rank tried on that row.
constexpr double kGreyBackTolerance = 12.0;
constexpr double kCardTolerance = 125.0;
constexpr POINT kGlyphOffset{3, 4};  // rank glyph from the card's top-left corner
constexpr POINT kSuitOffset{3, 16};  // suit glyph from the card's top-left corner
constexpr POINT kBrightPixel{1, 1};

bool MatchesWhiteKeyed(const screen::CExtBitmap& picture, const screen::CExtBitmap& capture, int x, int y,
                       double tolerance)
{
    return picture.MatchAt(capture, x, y, kWhiteKey, tolerance);
}

// A single range check stands for "face card or greyed back", so a rank constant added between
// kRankNine and kRankGreyed would count as a present card too.
bool IsPresentTrickCard(const Card& card)
{
    return card.m_nRank >= Card::kRankNine && card.m_nRank <= Card::kRankGreyed;
}

}  // namespace

void CEuchreBoard::GetGameRect(RECT* rect)
{
    const std::optional<RECT> windowRect = Services().desktop.WindowRect(m_hGameWnd);
    if (windowRect) *rect = *windowRect;
    *rect = GameRectOf(*rect, m_screen.GetOrigin());
}

// The first match found wins: ranks are tried upwards from the nine, and each on rows y - 1, y and
// y + 1 before the next rank. A nine lying one row low is found at i = 0, r = y + 1.
bool CEuchreBoard::RecognizeCard(int x, int y, const screen::CExtBitmap& capture, Card& card) const
{
    std::optional<int> rank;
    int row = y;
    for (std::size_t i = 0; i < m_tplBlackRank.size() && !rank; ++i) {
        const int faceRank = Card::kRankNine + static_cast<int>(i);
        for (int r = y - 1; r <= y + 1 && !rank; ++r) {
            if (MatchesWhiteKeyed(m_tplGreyBack, capture, x, r, kGreyBackTolerance))
                rank = Card::kRankGreyed;
            else if (MatchesWhiteKeyed(m_tplBlackRank[i], capture, x + kGlyphOffset.x, r + kGlyphOffset.y,
                                       kCardTolerance) ||
                     MatchesWhiteKeyed(m_tplRedRank[i], capture, x + kGlyphOffset.x, r + kGlyphOffset.y,
                                       kCardTolerance))
                rank = faceRank;
            else if (MatchesWhiteKeyed(m_tplCardBack, capture, x, r, kCardTolerance))
                rank = Card::kRankBack;
            // The suit offset, the click point and the bright pixel are all taken from the matched
            // row, not from y, so a card one row off is still read at the right places.
            if (rank) row = r;
        }
    }
    if (!rank) return false;

    card.SetRank(*rank);
    card.m_pt = CaptureToGame(x, row);
    // A card back shows no suit, so none is looked for and SetSuit is not called.
    if (*rank != Card::kRankBack) {
        for (std::size_t j = 0; j < m_tplSuit.size(); ++j)
            if (MatchesWhiteKeyed(m_tplSuit[j], capture, x + kSuitOffset.x, row + kSuitOffset.y, kCardTolerance))
                card.SetSuit(Card::kSuitDiamonds + static_cast<int>(j));
    }
    card.m_bBright = capture.GetPixel(x + kBrightPixel.x, row + kBrightPixel.y) == kWhiteKey;
    return true;
}

// The column of the current trick is included: with m_nTrick at 2, columns 0, 1 and 2 are
// searched. The second bound keeps a larger index inside the array.
bool CEuchreBoard::WasPlayed(int rank, int suit) const
{
    for (int column = 0; column <= m_state.m_nTrick && column < TableState::kHistoryColumns; ++column)
        for (int seat = 0; seat < TableState::kSeats; ++seat) {
            const Card& stored = m_state.m_history[seat][column];
            if (stored.m_nRank == rank && stored.m_nSuit == suit) return true;
        }
    return false;
}

bool CEuchreBoard::IsTrickFull() const
{
    if (m_state.m_bOrderUpPanel || m_state.m_bNameTrumpPanel || m_state.m_bDiscardPhase) return false;
    return IsPresentTrickCard(m_state.m_north) && IsPresentTrickCard(m_state.m_east) &&
           IsPresentTrickCard(m_state.m_west) && IsPresentTrickCard(m_state.m_south);
}

}  // namespace board
