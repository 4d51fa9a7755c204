// A picture held in memory as 32-bit pixels, the common currency of captures and resources.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win_types.h"

namespace platform {

// Top-down rows of 32-bit pixels 0x00RRGGBB (in memory: blue, green, red, unused byte).
// An image is either empty (0 x 0, no pixels) or holds width * height pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Between a pixel (0x00RRGGBB) and a COLORREF (0x00BBGGRR).
constexpr std::uint32_t PixelFromColor(COLORREF color)
{
    return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
           static_cast<std::uint32_t>(GetBValue(color));
}
constexpr COLORREF ColorFromPixel(std::uint32_t pixel)
{
    return RGB(static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
               static_cast<int>(pixel & 0xFF));
}

}  // namespace platform
