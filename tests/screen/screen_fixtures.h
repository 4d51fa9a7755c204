// Small pictures and simulated windows for the screen tests.
#pragma once

#include "platform/image.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win_types.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace screen_test {

// A width x height picture of one colour.
inline platform::Image Solid(int width, int height, COLORREF color)
{
    return platform::Image{
        width, height,
        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, platform::PixelFromColor(color))};
}

// Paints the rectangle (right and bottom excluded) of the picture, clipped to it.
inline void Fill(platform::Image& image, RECT rect, COLORREF color)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (x >= 0 && y >= 0 && x < image.width && y < image.height)
                image.At(x, y) = platform::PixelFromColor(color);
}

// A picture whose every pixel differs from its neighbours: red from x, green from y, blue from both.
inline platform::Image Pattern(int width, int height)
{
    platform::Image image = Solid(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = platform::PixelFromColor(RGB(40 + x * 7, 60 + y * 11, (x * 13 + y * 17) % 256));
    return image;
}

// Copies the picture into the canvas with its top-left corner at (left, top), clipped.
inline void Paste(platform::Image& canvas, const platform::Image& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (left + x >= 0 && top + y >= 0 && left + x < canvas.width && top + y < canvas.height)
                canvas.At(left + x, top + y) = picture.At(x, y);
}

// A visible top-level window of that title and outer rectangle, showing its background colour
// (or what the painter paints), that drops its input unless given a handler.
inline platform::SimWindowParams WindowParams(std::string title, RECT rect, COLORREF background = RGB(255, 255, 255),
                                              platform::SimPainter painter = {},
                                              platform::SimInputHandler inputHandler = {})
{
    platform::SimWindowParams params;
    params.className = title + "Class";
    params.title = std::move(title);
    params.rect = rect;
    params.background = background;
    params.painter = std::move(painter);
    params.inputHandler = std::move(inputHandler);
    return params;
}

inline COLORREF ColorAt(const platform::Image& image, int x, int y) { return platform::ColorFromPixel(image.At(x, y)); }

}  // namespace screen_test
