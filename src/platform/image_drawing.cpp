/*
 * Paints into a picture whose pixels lie row after row in one array, with pixel (x, y) at y *
 * width + x, so coordinates are clipped before they become array positions.
 */
#include "platform/image_drawing.h"

#include <algorithm>

namespace platform {

Image FilledImage(int width, int height, std::uint32_t pixel)
{
    Image image;
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    // Each side is widened before the multiplication, since 65536 x 65536 would overflow an int.
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixel);
    return image;
}

void PutPixel(Image& image, int x, int y, std::uint32_t pixel)
{
    if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.At(x, y) = pixel;
}

void FillPixels(Image& image, const RECT& rect, std::uint32_t pixel)
{
    // With a picture 4 wide, left -3 and right 9 are clipped to 0 and 4, which fills columns 0 to
    // 3.
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, image.width);
    const int bottom = std::min(rect.bottom, image.height);
    for (int y = top; y < bottom; ++y)
        std::fill_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width + left,
                    std::max(right - left, 0), pixel);
}

}  // namespace platform
