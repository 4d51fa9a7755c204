/*
 * Fills a picture from a resource, an image or the screen, and draws it with one colour left out.
 * Each of these ways in empties the object first and then passes through TakePixels, which accepts
 * only an image whose pixel count fits its size, so a failure leaves the object empty. Drawing
 * builds a mask with CreateMask and combines picture and canvas through it.
 */
#include "screen/ext_bitmap.h"

#include "platform/resources.h"

#include <algorithm>
#include <cstddef>

namespace screen {

void CExtBitmap::Release()
{
    m_nWidth = 0;
    m_nHeight = 0;
    // clear() keeps the allocated memory, which CaptureScreen hands on for reuse.
    m_pixels.clear();
}

void CExtBitmap::LoadBitmap(UINT resourceId)
{
    Release();
    platform::Image picture = platform::LoadBitmapResource(static_cast<int>(resourceId));
    TakePixels(picture);
}

bool CExtBitmap::Attach(const platform::Image& picture)
{
    Release();
    return ReadBits(picture);
}

bool CExtBitmap::ReadBits(const platform::Image& picture)
{
    // TakePixels swaps the pixels out of its argument, so the caller's picture is copied first.
    platform::Image copy = picture;
    return TakePixels(copy);
}

bool CExtBitmap::TakePixels(platform::Image& picture)
{
    // Negative sides count as 0, as they would otherwise turn into huge unsigned values.
    const auto pixelCount =
        static_cast<std::size_t>(std::max(picture.width, 0)) * static_cast<std::size_t>(std::max(picture.height, 0));
    if (picture.Empty() || picture.pixels.size() != pixelCount) return false;
    m_pixels.swap(picture.pixels);
    m_nWidth = picture.width;
    m_nHeight = picture.height;
    return true;
}

bool CExtBitmap::CaptureScreen(const platform::Desktop& desktop, const RECT& screenRect, int& bitsPerPixel)
{
    Release();
    if (IsRectEmpty(screenRect)) return false;
    // A span from -20 to 100 becomes 0 to 100, while one from -50 to -10 shrinks to nothing and is
    // refused below.
    const RECT clamped{std::max(screenRect.left, 0), std::max(screenRect.top, 0), std::max(screenRect.right, 0),
                       std::max(screenRect.bottom, 0)};
    if (clamped.Width() < 1 || clamped.Height() < 1) return false;
    bitsPerPixel = desktop.BitsPerPixel();
    // The buffer takes the former pixel memory, so the next capture of this size reuses it.
    m_captureBuffer.pixels.swap(m_pixels);
    if (!desktop.Capture(clamped, m_captureBuffer) || m_captureBuffer.width != clamped.Width() ||
        m_captureBuffer.height != clamped.Height())
        return false;
    return TakePixels(m_captureBuffer);
}

MonochromeMask CExtBitmap::CreateMask(COLORREF color, bool useGivenColor) const
{
    MonochromeMask mask{m_nWidth, m_nHeight, {}};
    mask.bits.resize(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight));
    // GetPixel rather than PixelAt, since an empty picture has no top-left pixel to read; it gives
    // 0 then.
    const COLORREF transparent = useGivenColor ? color : GetPixel(0, 0);
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x)
            mask.bits[static_cast<std::size_t>(y) * m_nWidth + x] = PixelAt(x, y) == transparent ? 1 : 0;
    return mask;
}

void CExtBitmap::DrawTransparent(platform::Image& canvas, int x, int y, COLORREF transparentColor,
                                 bool useGivenColor) const
{
    if (IsEmpty() || canvas.Empty()) return;
    const MonochromeMask mask = CreateMask(transparentColor, useGivenColor);
    const std::uint32_t zeroBits = platform::PixelFromColor(m_crText);
    const std::uint32_t oneBits = platform::PixelFromColor(m_crBack);
    // The part of the picture that lands on the canvas, in picture coordinates.
    const auto firstX = static_cast<int>(std::max<std::int64_t>(0, -std::int64_t{x}));
    const auto firstY = static_cast<int>(std::max<std::int64_t>(0, -std::int64_t{y}));
    // With x = -5, a picture 20 wide and a canvas 10 wide, firstX is 5 and endX is 15: columns 5
    // to 14 land on canvas columns 0 to 9.
    const auto endX = static_cast<int>(std::min<std::int64_t>(m_nWidth, std::int64_t{canvas.width} - x));
    const auto endY = static_cast<int>(std::min<std::int64_t>(m_nHeight, std::int64_t{canvas.height} - y));
    for (int py = firstY; py < endY; ++py) {
        for (int px = firstX; px < endX; ++px) {
            // Invert with the picture, keep only where the mask allows, invert back: the target
            // survives under the mask's 1 bits and the picture replaces it elsewhere.
            const std::uint32_t picture = platform::PixelFromColor(PixelAt(px, py));
            const std::uint32_t maskColour = mask.Bit(px, py) ? oneBits : zeroBits;
            std::uint32_t& target = canvas.At(x + px, y + py);
            // For a channel with target 0x55 and picture 0x0F the XOR is 0x5A: mask 0xFF leads
            // back to 0x55, the target, and mask 0 leaves 0x0F, the picture.
            target = ((target ^ picture) & maskColour) ^ picture;
        }
    }
}

}  // namespace screen
