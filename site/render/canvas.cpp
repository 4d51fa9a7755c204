/*
 * Shifts canvas coordinates by the origin and hands the drawing to the platform's pixel functions.
 */
#include "site/render/canvas.h"

#include "platform/image_drawing.h"

namespace site {

void Canvas::Put(int x, int y, std::uint32_t pixel)
{
    platform::PutPixel(m_image, x + m_origin.x, y + m_origin.y, pixel);
}

void Canvas::Fill(const RECT& rect, std::uint32_t pixel)
{
    platform::FillPixels(
        m_image, RECT{rect.left + m_origin.x, rect.top + m_origin.y, rect.right + m_origin.x, rect.bottom + m_origin.y},
        pixel);
}

std::uint32_t Canvas::At(int x, int y) const
{
    const int ix = x + m_origin.x;
    const int iy = y + m_origin.y;
    // Checked after the shift, in image pixels; a caller cannot tell this 0 from a pixel that
    // holds 0.
    if (ix < 0 || iy < 0 || ix >= m_image.width || iy >= m_image.height) return 0;
    return m_image.At(ix, iy);
}

}  // namespace site
