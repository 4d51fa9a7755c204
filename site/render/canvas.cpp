#include "site/render/canvas.h"

#include <algorithm>

namespace site {

void Canvas::Put(int x, int y, std::uint32_t pixel)
{
    const int ix = x + m_origin.x;
    const int iy = y + m_origin.y;
    if (ix >= 0 && iy >= 0 && ix < m_image.width && iy < m_image.height) m_image.At(ix, iy) = pixel;
}

void Canvas::Fill(const RECT& rect, std::uint32_t pixel)
{
    const int left = std::max(rect.left + m_origin.x, 0);
    const int right = std::min(rect.right + m_origin.x, m_image.width);
    const int top = std::max(rect.top + m_origin.y, 0);
    const int bottom = std::min(rect.bottom + m_origin.y, m_image.height);
    for (int y = top; y < bottom; ++y) {
        std::fill_n(m_image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_image.width + left,
                    std::max(right - left, 0), pixel);
    }
}

std::uint32_t Canvas::At(int x, int y) const
{
    const int ix = x + m_origin.x;
    const int iy = y + m_origin.y;
    if (ix < 0 || iy < 0 || ix >= m_image.width || iy >= m_image.height) return 0;
    return m_image.At(ix, iy);
}

platform::Image FilledImage(int width, int height, std::uint32_t pixel)
{
    platform::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, pixel);
    return image;
}

}  // namespace site
