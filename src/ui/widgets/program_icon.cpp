/*
 * Builds an icon from a compiled-in bitmap by clearing every pixel that has the top-left pixel's
 * colour, including those enclosed by the drawing.
 */
#include "ui/widgets/program_icon.h"

#include "platform/bmp_reader.h"
#include "ui/widgets/picture.h"

#include <QPixmap>

namespace ui {

QIcon LoadProgramIcon(int id)
{
    const QImage picture = ToQImage(platform::DecodeBmp(platform::FindBitmap(CompiledProgramIcons(), id)));
    if (picture.isNull()) return {};
    QImage withAlpha = picture.convertToFormat(QImage::Format_ARGB32);
    // Read from the opaque picture, so it carries alpha 0xFF and compares equal to the converted
    // pixels.
    const QRgb transparent = picture.pixel(0, 0);
    for (int y = 0; y < withAlpha.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(withAlpha.scanLine(y));
        for (int x = 0; x < withAlpha.width(); ++x) {
            if (line[x] == transparent) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return QIcon(QPixmap::fromImage(withAlpha));
}

}  // namespace ui
