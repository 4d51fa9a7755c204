// The program-wide card-drawing pictures: four suit icons and four lists of rank glyphs (2 to ace,
// the cell of rank r at index r - 2). Empty from start-up until the Euchre board's constructor
// fills them; they keep their contents until the program ends.
// Thread rule: filled once on the user-interface thread before any other thread starts; then
// only read.
#pragma once

#include "board/image_list.h"
#include "screen/ext_bitmap.h"

namespace board {

constexpr UINT IDB_SUIT_DIAMOND = 566;
constexpr UINT IDB_SUIT_HEART = 567;
constexpr UINT IDB_SUIT_SPADE = 568;
constexpr UINT IDB_SUIT_CLUB = 565;
constexpr UINT IDB_RED_RANKS = 576;
constexpr UINT IDB_BLACK_RANKS = 575;
constexpr UINT IDB_RED_RANKS_HIGHLIGHTED = 5151;
constexpr UINT IDB_BLACK_RANKS_HIGHLIGHTED = 5150;

// Rank-glyph cells: 11 x 13, thirteen to a 143 x 14 strip.
constexpr int kRankCellWidth = 11;
constexpr int kRankCellHeight = 13;

extern screen::CExtBitmap g_bmpDiamond;
extern screen::CExtBitmap g_bmpHeart;
extern screen::CExtBitmap g_bmpSpade;
extern screen::CExtBitmap g_bmpClub;

extern ImageList g_ilRedRanks;
extern ImageList g_ilBlackRanks;
extern ImageList g_ilRedRanksHighlighted;
extern ImageList g_ilBlackRanksHighlighted;

}  // namespace board
