#include "screen/ext_bitmap.h"

#include "platform/resources.h"
#include "screen/color_vector.h"

#include <algorithm>
#include <cstddef>

namespace screen {

void CExtBitmap::Release()
{
    m_nWidth = 0;
    m_nHeight = 0;
    m_pBits = {};
}

void CExtBitmap::LoadBitmap(UINT resourceId)
{
    Release();
    ReadBits(platform::LoadBitmapResource(static_cast<int>(resourceId)));
}

bool CExtBitmap::Attach(const platform::Image& picture)
{
    Release();
    return ReadBits(picture);
}

bool CExtBitmap::ReadBits(const platform::Image& picture)
{
    const auto pixelCount = static_cast<std::size_t>(std::max(picture.width, 0)) *
                            static_cast<std::size_t>(std::max(picture.height, 0));
    if (picture.Empty() || picture.pixels.size() != pixelCount)
        return false;
    m_pBits.resize(pixelCount * 4);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = m_pBits.data() + static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 4;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.At(x, y);
            row[x * 4 + 0] = static_cast<std::uint8_t>(pixel & 0xFF);
            row[x * 4 + 1] = static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
            row[x * 4 + 2] = static_cast<std::uint8_t>((pixel >> 16) & 0xFF);
            row[x * 4 + 3] = 0;
        }
    }
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    return true;
}

bool CExtBitmap::CaptureScreen(const platform::Desktop& desktop, const RECT& screenRect, int& bitsPerPixel)
{
    Release();
    if (IsRectEmpty(screenRect))
        return false;
    const RECT clamped{std::max(screenRect.left, 0), std::max(screenRect.top, 0), std::max(screenRect.right, 0),
                       std::max(screenRect.bottom, 0)};
    if (clamped.Width() < 1 || clamped.Height() < 1)
        return false;
    bitsPerPixel = desktop.BitsPerPixel();
    platform::Image captured;
    if (!desktop.Capture(clamped, captured) || captured.width != clamped.Width() ||
        captured.height != clamped.Height())
        return false;
    return ReadBits(captured);
}

bool CExtBitmap::MatchAt(const CExtBitmap& screen, int dx, int dy, COLORREF keyColor, double maxDistance) const
{
    if (m_nHeight < 1)
        return false;
    bool compared = false;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const COLORREF templatePixel = PixelAt(x, y);
            if (templatePixel == keyColor)
                continue;
            if (ColorDistance(templatePixel, screen.GetPixel(x + dx, y + dy)) > maxDistance)
                return false;
            compared = true;
        }
    }
    return compared;
}

MonochromeMask CExtBitmap::CreateMask(COLORREF color, bool useGivenColor) const
{
    MonochromeMask mask{m_nWidth, m_nHeight, {}};
    mask.bits.resize(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight));
    const COLORREF transparent = useGivenColor ? color : GetPixel(0, 0);
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            mask.bits[static_cast<std::size_t>(y) * m_nWidth + x] = PixelAt(x, y) == transparent ? 1 : 0;
    return mask;
}

void CExtBitmap::DrawTransparent(platform::Image& canvas, int x, int y, COLORREF transparentColor,
                                 bool useGivenColor) const
{
    if (IsEmpty() || canvas.Empty())
        return;
    const MonochromeMask mask = CreateMask(transparentColor, useGivenColor);
    const std::uint32_t zeroBits = platform::PixelFromColor(m_crText);
    const std::uint32_t oneBits = platform::PixelFromColor(m_crBack);
    // The part of the picture that lands on the canvas, in picture coordinates.
    const auto firstX = static_cast<int>(std::max<std::int64_t>(0, -std::int64_t{x}));
    const auto firstY = static_cast<int>(std::max<std::int64_t>(0, -std::int64_t{y}));
    const auto endX = static_cast<int>(std::min<std::int64_t>(m_nWidth, std::int64_t{canvas.width} - x));
    const auto endY = static_cast<int>(std::min<std::int64_t>(m_nHeight, std::int64_t{canvas.height} - y));
    for (int py = firstY; py < endY; ++py) {
        for (int px = firstX; px < endX; ++px) {
            // Invert with the picture, keep only where the mask allows, invert back: the target
            // survives under the mask's 1 bits and the picture replaces it elsewhere.
            const std::uint32_t picture = platform::PixelFromColor(PixelAt(px, py));
            const std::uint32_t maskColour = mask.Bit(px, py) ? oneBits : zeroBits;
            std::uint32_t& target = canvas.At(x + px, y + py);
            target = ((target ^ picture) & maskColour) ^ picture;
        }
    }
}

}  // namespace screen
