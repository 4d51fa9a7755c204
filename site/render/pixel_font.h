// The practice table's own 1-bit pixel font, so that every machine renders the same pixels.
#pragma once

#include "site/render/canvas.h"

#include <cstdint>
#include <string_view>

namespace site {

// Every glyph is 9 rows high: rows 0..6 above the baseline, rows 7..8 for descenders.
constexpr int kFontHeight = 9;

// Width in pixels of the text: the glyphs' widths plus one pixel between neighbours.
// Characters the font lacks are drawn as '?'.
int TextWidth(std::string_view text);

// Draws the text's set pixels in `pixel`, with the top of the glyph cells at `top`.
void DrawText(Canvas& canvas, int left, int top, std::string_view text, std::uint32_t pixel);

}  // namespace site
