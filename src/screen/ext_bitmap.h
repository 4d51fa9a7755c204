// The program's picture type: a picture with a kept 32-bit pixel copy, filled from a bitmap
// resource or from a capture of the screen, with pixel access, template matching by colour
// distance and transparent drawing onto a 32-bit canvas.
// Thread rule: a picture is used by one thread at a time (the board's pictures under its lock).
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace screen {

// A one-bit-per-pixel mask in top-down rows, one byte (0 or 1) per pixel.
struct MonochromeMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bits;

    bool Empty() const { return width <= 0 || height <= 0; }
    bool Bit(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x] != 0; }
};

class CExtBitmap {
public:
    // Replaces the picture by the program's bitmap resource of that id; a missing resource leaves
    // the object empty.
    void LoadBitmap(UINT resourceId);

    // Replaces the picture by what the screen shows in the rectangle (right and bottom excluded),
    // covering windows included, as 32-bit pixels whatever the display's depth. Negative
    // coordinates are clamped to 0 first, so the capture may be smaller than asked for.
    // A rectangle empty before or after the clamp gives false with bitsPerPixel untouched;
    // otherwise the display's depth goes into bitsPerPixel, and false (the object empty) still
    // follows when the screen cannot be read. The object's pixel memory is reused: a picture that
    // is captured again and again at one size allocates nothing after the first capture.
    bool CaptureScreen(const platform::Desktop& desktop, const RECT& screenRect, int& bitsPerPixel);

    // Replaces the picture by a copy of the image; false (the object empty) for an empty or
    // malformed image.
    bool Attach(const platform::Image& picture);

    // The pixel at (x, y), row 0 at the top, as 0x00BBGGRR; 0 outside the picture.
    COLORREF GetPixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return 0;
        return PixelAt(x, y);
    }

    SIZE GetSize() const { return SIZE{m_nWidth, m_nHeight}; }
    bool IsEmpty() const { return m_nWidth == 0; }

    // The pixels of row y (0 at the top) as 0x??RRGGBB, the top byte carrying nothing; for the
    // matchers that walk many pixels. y must lie inside the picture.
    const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_nWidth; }

    // Tests this picture as a template with its top-left corner at (dx, dy) of the screen picture:
    // every template pixel not of the key colour must lie within maxDistance (Euclidean, in RGB)
    // of the screen pixel under it, a screen pixel outside the screen picture being black. False
    // when no pixel was compared. Defined in picture_matcher.cpp, beside PictureMatcher, which gives
    // the same verdict faster where a picture is tried at many positions.
    bool MatchAt(const CExtBitmap& screen, int dx, int dy, COLORREF keyColor, double maxDistance) const;

    // The mask of the picture: 1 where a pixel has exactly the transparent colour (the given one
    // with useGivenColor, else the picture's top-left pixel), 0 elsewhere.
    MonochromeMask CreateMask(COLORREF color, bool useGivenColor) const;

    // Draws the picture with its top-left corner at (x, y) of the canvas, leaving out the pixels
    // of the transparent colour (chosen as in CreateMask); clipped to the canvas.
    void DrawTransparent(platform::Image& canvas, int x, int y, COLORREF transparentColor, bool useGivenColor) const;

private:
    void Release();
    bool ReadBits(const platform::Image& picture);
    // Takes the picture's pixels over, leaving the object's former pixel memory in their place.
    bool TakePixels(platform::Image& picture);

    COLORREF PixelAt(int x, int y) const { return platform::ColorFromPixel(Row(y)[x]); }

    // Colours of the transparent draw: the mask's 0 bits take m_crText, its 1 bits m_crBack.
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0x00FFFFFF;
    int m_nWidth = 0;
    int m_nHeight = 0;
    // The pixel copy: m_nHeight rows of m_nWidth pixels, the top row first; in memory each pixel
    // is blue, green, red and a byte that carries nothing. Always owned by the object.
    std::vector<std::uint32_t> m_pixels;
    // Where a capture lands before it becomes the picture; kept to be reused.
    platform::Image m_captureBuffer;
};

}  // namespace screen
