// Cards, card backs and trump icons, drawn from the table's own pixel patterns.
// Positions are top-left corners on the canvas.
#pragma once

#include "site/render/canvas.h"
#include "site/render/table_view.h"

namespace site {

constexpr int kCardWidth = 24;
constexpr int kCardHeight = 30;
constexpr POINT kRankGlyphOffset{3, 4};   // where a card's rank glyph box starts
constexpr POINT kSuitGlyphOffset{3, 16};  // where a card's suit symbol starts

// Size of the rank glyph box of a rank (9..14) in a colour: the box the reading pictures are cut at.
SIZE RankGlyphSize(int rank, bool red);
// Size of the reading picture of a suit symbol (the symbol's left part).
SIZE SuitPictureSize(int suit);
// Size of a trump indicator icon.
SIZE TrumpIconSize(int suit);
constexpr bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

void DrawCard(Canvas& canvas, POINT topLeft, const CardFace& card, bool bright);
void DrawCardBack(Canvas& canvas, POINT topLeft);
void DrawGreyedBack(Canvas& canvas, POINT topLeft);
// The white plate with the icon's top-left at `iconTopLeft`.
void DrawTrumpIndicator(Canvas& canvas, POINT iconTopLeft, int suit);

}  // namespace site
