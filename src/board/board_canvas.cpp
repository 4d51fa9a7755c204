/*
 * Gives the board's painting its pixel operations, mostly by converting a COLORREF to the canvas's
 * pixel format and passing it to the platform drawing functions.
 */
#include "board/board_canvas.h"

#include "platform/image_drawing.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <string>

namespace board {

platform::Image MakeCanvas(SIZE size) { return platform::FilledImage(size.cx, size.cy, 0); }

void FillRect(platform::Image& canvas, const RECT& rect, COLORREF color)
{
    platform::FillPixels(canvas, rect, platform::PixelFromColor(color));
}

void SetPixel(platform::Image& canvas, int x, int y, COLORREF color)
{
    platform::PutPixel(canvas, x, y, platform::PixelFromColor(color));
}

void CopyPicture(platform::Image& canvas, const platform::Image& picture)
{
    // The smaller of both sizes bounds the loops, so neither image is accessed outside its pixels.
    const int width = std::min(canvas.width, picture.width);
    const int height = std::min(canvas.height, picture.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) canvas.At(x, y) = picture.At(x, y);
}

void DrawPicture(platform::Image& canvas, const screen::CExtBitmap& picture, POINT at)
{
    picture.DrawTransparent(canvas, at.x, at.y, 0, false);
}

std::string FormatCount(std::string_view format, int value)
{
    std::string text(format);
    // Plain text replacement, not printf formatting: "Won: %d" with 3 gives "Won: 3", and other
    // percent signs stay untouched.
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
    return text;
}

}  // namespace board
