// Small drawing primitives over platform::Image for the art generator: exact colours, no blending
// unless asked for, everything clipped to the picture.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/image.h"

namespace art {

// A pixel value of platform::Image: 0x00RRGGBB.
using Pixel = std::uint32_t;

constexpr Pixel Rgb(int red, int green, int blue)
{
    return static_cast<Pixel>(((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF));
}

// A picture of the given size filled with one colour.
platform::Image MakeImage(int width, int height, Pixel fill);

// Sets one pixel; points outside the picture are ignored.
void Plot(platform::Image& image, int x, int y, Pixel colour);

// Fills the rectangle [left, right) x [top, bottom), clipped to the picture.
void FillRect(platform::Image& image, int left, int top, int right, int bottom, Pixel colour);

// Draws a one-pixel outline just inside the rectangle [left, right) x [top, bottom).
void FrameRect(platform::Image& image, int left, int top, int right, int bottom, Pixel colour);

// The colour `step` / `steps` of the way from `from` to `to`, rounded down per channel.
Pixel Mix(Pixel from, Pixel to, int step, int steps);

// Fills [left, right) x [top, bottom) with a top-to-bottom gradient from `top` to `bottom` colour.
void FillVerticalGradient(platform::Image& image, int left, int top, int right, int bottom, Pixel topColour,
                          Pixel bottomColour);

// Stamps a pattern of rows whose '#' characters are painted in `colour` with the pattern's
// top-left corner at (x, y); every other character leaves the pixel alone.
void Stamp(platform::Image& image, int x, int y, std::span<const std::string_view> rows, Pixel colour);
inline void Stamp(platform::Image& image, int x, int y, std::initializer_list<std::string_view> rows, Pixel colour)
{
    Stamp(image, x, y, std::span<const std::string_view>(rows.begin(), rows.size()), colour);
}

// Copies `source` whole onto `target` with its top-left corner at (x, y), clipped.
void Blit(platform::Image& target, int x, int y, const platform::Image& source);

}  // namespace art
