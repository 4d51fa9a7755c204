// Finding a known picture in a capture, pixel for pixel within a small colour tolerance: the
// program's own template search, asked for the picture's top-left corner.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"

#include <optional>

namespace e2e {

// The top-left corner of the first place (row by row) where `picture` lies in `capture` with
// every colour channel within `tolerance` of the capture's; empty when it lies nowhere.
std::optional<POINT> FindPicture(const platform::Image& capture, const platform::Image& picture, int tolerance = 0);

// Whether `picture` lies in `capture` with its top-left corner at `at` (same tolerance rule).
bool PictureAt(const platform::Image& capture, const platform::Image& picture, POINT at, int tolerance = 0);

// The part of an image inside a rectangle (clipped to the image).
platform::Image Crop(const platform::Image& image, const RECT& rect);

}  // namespace e2e
