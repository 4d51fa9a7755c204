/*
 * Renders a table view at the web picture's fixed size and origin and encodes it as a PNG in
 * memory.
 */
#include "site/web/page_frame.h"

#include "site/render/table_renderer.h"
#include "site/session/qt_image.h"

#include <QBuffer>
#include <QImage>

namespace site {

QByteArray FramePng(const TableView& view)
{
    const QImage image = ToQImage(RenderPage(view, kFrameSize, kFrameTableOrigin));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace site
