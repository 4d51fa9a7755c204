// Captions and labels of the program's art, in the practice table's pixel font, so that every
// machine draws the same pixels. Capitals stand 7 pixels high; descenders hang 2 below.
#pragma once

#include <string_view>

#include "platform/image.h"
#include "tools/art/canvas.h"

namespace art {

// Rows from the top of a capital to the base line.
constexpr int kFontCapHeight = 7;

enum class FontWeight { Regular, Bold };

// Width in pixels of `text`; bold letters are struck twice, one pixel apart, so each is one
// pixel wider.
int TextWidth(std::string_view text, FontWeight weight);

// Draws `text` with the top of its capitals at (x, y).
void DrawText(platform::Image& image, int x, int y, std::string_view text, Pixel colour, FontWeight weight);

// Draws `text` centred in [left, right) horizontally and with its capitals centred in
// [top, bottom) vertically (descenders hang below). Odd spare pixels go right and down.
void DrawTextCentred(platform::Image& image, int left, int top, int right, int bottom, std::string_view text,
                     Pixel colour, FontWeight weight);

}  // namespace art
