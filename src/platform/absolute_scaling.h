// The mapping between screen pixels and the absolute mouse coordinates 0..65535 that span the
// primary screen (0 is the first pixel, 65535 the last), as an absolute move record carries them.
#pragma once

namespace platform {

// trunc(65535.0 / (screenExtentPx - 1) * pixel): the absolute coordinate of a pixel. A screen one
// pixel wide encodes everything as 0; results beyond the int range are held at its limits.
int PixelToAbsolute(int pixel, int screenExtentPx);

// The exact inverse of PixelToAbsolute: the largest pixel whose absolute coordinate does not
// exceed `absolute`, so that PixelToAbsolute(p) always comes back as p. Values beyond 65535 or
// below 0 map beyond the screen's edges (at most 2^24 units away). A screen one pixel wide maps
// everything to pixel 0.
int AbsoluteToPixel(int absolute, int screenExtentPx);

}  // namespace platform
