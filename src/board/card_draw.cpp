// Drawing one small card of the board's picture: a face with its rank glyph and suit icon, a card
// back, a greyed back, an empty card, the thin bar of an unset slot or a plain yellow card. It lives
// with the board's painting, whose program-wide pictures (suit icons, rank glyphs) it draws from.
#include "cards/card.h"

#include "board/board_canvas.h"
#include "board/board_layout.h"
#include "board/card_pictures.h"

namespace {

using board::FillRect;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBackColor = RGB(104, 104, 206);
constexpr COLORREF kGreyedColor = RGB(146, 146, 146);
constexpr COLORREF kPlainYellow = RGB(255, 242, 148);
constexpr COLORREF kHighlightedFace = RGB(35, 146, 255);
constexpr COLORREF kDimFace = RGB(204, 204, 153);

constexpr int kFirstGlyphRank = 2;  // the rank of glyph cell 0
constexpr POINT kGlyphOffset{3, 3};
constexpr POINT kSuitIconOffset{3, 16};

RECT CardRect(POINT at) { return RECT{at.x, at.y, at.x + board::kCardWidth, at.y + board::kCardHeight}; }

// A black card with an inner area one pixel in: backs and empty cards.
void DrawFramedCard(platform::Image& canvas, POINT at, COLORREF inner)
{
    FillRect(canvas, CardRect(at), kBlack);
    FillRect(canvas, RECT{at.x + 1, at.y + 1, at.x + 15, at.y + 27}, inner);
}

// A black card with a face two pixels in and its four corner pixels blackened.
void DrawFaceCard(platform::Image& canvas, POINT at, COLORREF face)
{
    FillRect(canvas, CardRect(at), kBlack);
    FillRect(canvas, RECT{at.x + 2, at.y + 2, at.x + 15, at.y + 26}, face);
    for (const POINT corner : {POINT{2, 2}, POINT{14, 2}, POINT{14, 25}, POINT{2, 25}})
        board::SetPixel(canvas, at.x + corner.x, at.y + corner.y, kBlack);
}

bool IsRedSuit(int suit) { return suit == Card::kSuitDiamonds || suit == Card::kSuitHearts; }

const board::ImageList& GlyphList(int suit, bool highlighted)
{
    if (IsRedSuit(suit)) return highlighted ? board::g_ilRedRanksHighlighted : board::g_ilRedRanks;
    return highlighted ? board::g_ilBlackRanksHighlighted : board::g_ilBlackRanks;
}

const screen::CExtBitmap& SuitIcon(int suit)
{
    switch (suit) {
    case Card::kSuitDiamonds: return board::g_bmpDiamond;
    case Card::kSuitHearts: return board::g_bmpHeart;
    case Card::kSuitSpades: return board::g_bmpSpade;
    default: return board::g_bmpClub;
    }
}

bool IsKnownSuit(int suit) { return suit >= Card::kSuitDiamonds && suit <= Card::kSuitClubs; }

}  // namespace

void Card::Draw(platform::Image& canvas, POINT topLeft) const
{
    switch (m_nRank) {
    case kRankBack: DrawFramedCard(canvas, topLeft, kBackColor); return;
    case kRankNone: DrawFramedCard(canvas, topLeft, kWhite); return;
    case kRankGreyed: DrawFramedCard(canvas, topLeft, kGreyedColor); return;
    case kRankUnset:
        FillRect(canvas, RECT{topLeft.x, topLeft.y, topLeft.x + board::kCardWidth, topLeft.y + 3}, kBlack);
        FillRect(canvas, RECT{topLeft.x + 1, topLeft.y + 1, topLeft.x + 15, topLeft.y + 3}, kWhite);
        return;
    case kRankPlainYellow: DrawFaceCard(canvas, topLeft, kPlainYellow); return;
    default: break;
    }
    if (m_nRank < 0) return;

    DrawFaceCard(canvas, topLeft, m_bHighlighted ? kHighlightedFace : m_bBright ? kWhite : kDimFace);
    if (!IsKnownSuit(m_nSuit)) return;
    // A rank without a glyph cell (above the ace) draws no glyph.
    GlyphList(m_nSuit, m_bHighlighted)
        .Draw(canvas, m_nRank - kFirstGlyphRank, POINT{topLeft.x + kGlyphOffset.x, topLeft.y + kGlyphOffset.y});
    board::DrawPicture(canvas, SuitIcon(m_nSuit), POINT{topLeft.x + kSuitIconOffset.x, topLeft.y + kSuitIconOffset.y});
}
