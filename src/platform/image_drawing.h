// The pixel operations every picture-drawing layer shares: a filled picture, one pixel and a
// filled rectangle, all clipped to the picture.
#pragma once

#include <cstdint>

#include "platform/image.h"
#include "platform/win_types.h"

namespace platform {

// A picture of width x height pixels (0x00RRGGBB), all `pixel`; empty when a side is not positive.
Image FilledImage(int width, int height, std::uint32_t pixel);

// Sets one pixel; a point outside the picture changes nothing.
void PutPixel(Image& image, int x, int y, std::uint32_t pixel);

// Fills rect (right and bottom excluded) with `pixel`, clipped to the picture.
void FillPixels(Image& image, const RECT& rect, std::uint32_t pixel);

}  // namespace platform
