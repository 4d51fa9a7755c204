#include "board/board_canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <string>

namespace board {

platform::Image MakeCanvas(SIZE size)
{
    platform::Image canvas;
    if (size.cx <= 0 || size.cy <= 0)
        return canvas;
    canvas.width = size.cx;
    canvas.height = size.cy;
    canvas.pixels.assign(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy), 0);
    return canvas;
}

void FillRect(platform::Image& canvas, const RECT& rect, COLORREF color)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, canvas.width);
    const int bottom = std::min(rect.bottom, canvas.height);
    const std::uint32_t pixel = platform::PixelFromColor(color);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            canvas.At(x, y) = pixel;
}

void SetPixel(platform::Image& canvas, int x, int y, COLORREF color)
{
    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height)
        canvas.At(x, y) = platform::PixelFromColor(color);
}

void CopyPicture(platform::Image& canvas, const platform::Image& picture)
{
    const int width = std::min(canvas.width, picture.width);
    const int height = std::min(canvas.height, picture.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.At(x, y) = picture.At(x, y);
}

void DrawPicture(platform::Image& canvas, const screen::CExtBitmap& picture, POINT at)
{
    picture.DrawTransparent(canvas, at.x, at.y, 0, false);
}

std::string FormatCount(std::string_view format, int value)
{
    std::string text(format);
    const std::size_t at = text.find("%d");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(value));
    return text;
}

}  // namespace board
