/*
 * Defines the shared suit icons and rank glyphs that Card::Draw picks from by suit and
 * highlighting.
 */
#include "board/card_pictures.h"

namespace board {

screen::CExtBitmap g_bmpDiamond;
screen::CExtBitmap g_bmpHeart;
screen::CExtBitmap g_bmpSpade;
screen::CExtBitmap g_bmpClub;

ImageList g_ilRedRanks;
ImageList g_ilBlackRanks;
ImageList g_ilRedRanksHighlighted;
ImageList g_ilBlackRanksHighlighted;

}  // namespace board
