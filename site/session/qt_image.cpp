/*
 * Copies a platform image row by row into a new QImage, setting the top byte of each pixel to full
 * opacity.
 */
#include "site/session/qt_image.h"

namespace site {

QImage ToQImage(const platform::Image& image)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) line[x] = 0xFF000000u | image.At(x, y);
    }
    return out;
}

}  // namespace site
