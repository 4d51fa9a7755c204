// The pictures the board draws cards with: the four suit icons and the rank-glyph strips.
#pragma once

#include "platform/image.h"
#include "tools/art/canvas.h"

namespace art {

enum class Suit { Diamonds, Hearts, Spades, Clubs };

// An 11 x 9 suit icon on white: diamonds and hearts in pure red, spades and clubs in black.
platform::Image SuitIcon(Suit suit);

// A 143 x 14 strip of the thirteen rank glyphs 2 to 10, J, Q, K, A in cells 11 pixels apart;
// each cell is 11 x 13 with the glyph centred, the bottom row left in the background colour.
platform::Image RankStrip(Pixel glyph, Pixel background);

}  // namespace art
