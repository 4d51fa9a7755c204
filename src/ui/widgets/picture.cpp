/*
 * Converts the platform layer's images and rectangles to their Qt counterparts, copying pixel by
 * pixel so the result does not depend on the source's lifetime.
 */
#include "ui/widgets/picture.h"

#include "platform/resources.h"

namespace ui {

QImage ToQImage(const platform::Image& image)
{
    if (image.Empty()) return {};
    QImage result(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        // Format_RGB32 wants 0xFF in the top byte: 0x00112233 is stored as 0xFF112233.
        for (int x = 0; x < image.width; ++x) line[x] = 0xFF000000u | image.At(x, y);
    }
    return result;
}

QImage LoadPicture(int id) { return ToQImage(platform::LoadBitmapResource(id)); }

QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace ui
