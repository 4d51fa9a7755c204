/*
 * Builds the art generator's drawing calls on the platform's pixel functions. Nearly everything
 * ends in Plot or FillRect, so the clipping done there covers outlines, gradients, stamps and
 * copies as well. Rectangles exclude their right and bottom edges, so neighbours can share a
 * coordinate without overlapping.
 */
#include "tools/art/canvas.h"

#include "platform/image_drawing.h"

#include <algorithm>

namespace art {

platform::Image MakeImage(int width, int height, Pixel fill) { return platform::FilledImage(width, height, fill); }

void Plot(platform::Image& image, int x, int y, Pixel colour) { platform::PutPixel(image, x, y, colour); }

void FillRect(platform::Image& image, int left, int top, int right, int bottom, Pixel colour)
{
    platform::FillPixels(image, RECT{left, top, right, bottom}, colour);
}

void FrameRect(platform::Image& image, int left, int top, int right, int bottom, Pixel colour)
{
    FillRect(image, left, top, right, top + 1, colour);
    FillRect(image, left, bottom - 1, right, bottom, colour);
    FillRect(image, left, top, left + 1, bottom, colour);
    FillRect(image, right - 1, top, right, bottom, colour);
}

Pixel Mix(Pixel from, Pixel to, int step, int steps)
{
    // Avoids a division by zero below.
    if (steps <= 0) return to;
    auto channel = [&](int shift) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        // Multiplying first keeps the fraction until the division, which truncates toward zero, so
        // the result leans to `from` in both directions: 184 to 150 at step 1 of 26 gives 184 - 1
        // = 183.
        return a + (b - a) * step / steps;
    };
    return Rgb(channel(16), channel(8), channel(0));
}

void FillVerticalGradient(platform::Image& image, int left, int top, int right, int bottom, Pixel topColour,
                          Pixel bottomColour)
{
    // Counts the intervals between rows, so the last row gets exactly the bottom colour. A single
    // row would give 0 and is raised to 1, which leaves it in the top colour.
    const int steps = std::max(bottom - top - 1, 1);
    for (int y = top; y < bottom; ++y) {
        FillRect(image, left, y, right, y + 1, Mix(topColour, bottomColour, y - top, steps));
    }
}

void Stamp(platform::Image& image, int x, int y, std::span<const std::string_view> rows, Pixel colour)
{
    int row = 0;
    for (std::string_view pattern : rows) {
        for (std::size_t column = 0; column < pattern.size(); ++column) {
            // Each row is read to its own length, so short rows simply paint less.
            if (pattern[column] == '#') Plot(image, x + static_cast<int>(column), y + row, colour);
        }
        ++row;
    }
}

void Blit(platform::Image& target, int x, int y, const platform::Image& source)
{
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) Plot(target, x + sx, y + sy, source.At(sx, sy));
    }
}

}  // namespace art
