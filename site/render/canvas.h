// A clipped drawing surface over an Image, with its own coordinate origin.
#pragma once

#include "platform/image.h"
#include "platform/image_drawing.h"
#include "platform/win_types.h"

#include <cstdint>

namespace site {

// The rectangle of the inclusive pixel ranges left..right and top..bottom (how the table's
// layout is written down), as a RECT that excludes its right and bottom edges.
constexpr RECT Span(int left, int right, int top, int bottom) { return RECT{left, top, right + 1, bottom + 1}; }

// Draws into `image` with canvas point (0, 0) at image pixel `origin`. Everything outside the
// image is clipped. Not thread-safe; one canvas per drawing.
class Canvas {
public:
    Canvas(platform::Image& image, POINT origin) : m_image(image), m_origin(origin) {}

    // A canvas over the same image whose (0, 0) lies at this canvas's point `offset`.
    Canvas Shifted(POINT offset) const { return Canvas(m_image, POINT{m_origin.x + offset.x, m_origin.y + offset.y}); }

    void Put(int x, int y, std::uint32_t pixel);
    void Fill(const RECT& rect, std::uint32_t pixel);
    // 0 outside the image.
    std::uint32_t At(int x, int y) const;

private:
    platform::Image& m_image;
    POINT m_origin;
};

using platform::FilledImage;

}  // namespace site
