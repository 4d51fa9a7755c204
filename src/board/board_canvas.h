// What the board's painting draws with: plain pixel operations on a 32-bit picture, and the one
// thing that needs a real font, the text of the counters, behind an interface that the window
// layer implements.
// Thread rule: the functions touch only the canvas they are given; a text painter is used by one
// thread at a time.
#pragma once

#include "board/log_font.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "screen/ext_bitmap.h"

#include <string>
#include <string_view>

namespace board {

// Draws text for the board's picture.
class TextPainter {
public:
    virtual ~TextPainter() = default;

    // Draws text on one line, left-aligned at the top of rect (right and bottom excluded), cut at
    // the rectangle's edges, in `color` on a transparent background, with the described font.
    virtual void DrawText(platform::Image& canvas, std::string_view text, const RECT& rect, const LogFont& font,
                          COLORREF color) = 0;
};

// A canvas of width x height pixels, all black.
platform::Image MakeCanvas(SIZE size);

// Fills rect (right and bottom excluded) with color, clipped to the canvas.
void FillRect(platform::Image& canvas, const RECT& rect, COLORREF color);

// Sets one pixel; a point outside the canvas changes nothing.
void SetPixel(platform::Image& canvas, int x, int y, COLORREF color);

// Copies the picture's pixels onto the canvas, both from (0, 0), over the area that both share.
void CopyPicture(platform::Image& canvas, const platform::Image& picture);

// Draws the picture with its top-left corner at `at`, leaving out its own top-left pixel's colour.
void DrawPicture(platform::Image& canvas, const screen::CExtBitmap& picture, POINT at);

// The counter label: the first "%d" of format replaced by value; a format without one as it is.
std::string FormatCount(std::string_view format, int value);

}  // namespace board
