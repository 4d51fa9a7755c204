// Turns rows of X server pixels, in whatever format the screen's visual uses, into the program's
// 32-bit 0x00RRGGBB pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::x11 {

// How one image row stores its pixels.
struct PixelLayout {
    int bitsPerPixel = 32;                  // 8, 16, 24 or 32
    bool mostSignificantByteFirst = false;  // the image's byte order
    // Direct colour: where each channel lies in a pixel value (any width, contiguous bits).
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0x00FF00;
    std::uint32_t blueMask = 0x0000FF;
    // Indexed colour: pixel value -> 0x00RRGGBB. When not empty it replaces the masks.
    std::vector<std::uint32_t> palette;
};

// Whether ConvertRow can read rows of this layout.
bool IsSupported(const PixelLayout& layout);

// Converts `widthPx` pixels starting at `row` into `out`. Each channel is scaled to 8 bits
// (rounded), so a 5-bit 31 becomes 255. A pixel value beyond the palette reads as black.
void ConvertRow(const std::uint8_t* row, int widthPx, const PixelLayout& layout, std::uint32_t* out);

}  // namespace platform::x11
