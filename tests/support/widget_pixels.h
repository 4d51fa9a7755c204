// Pixel checks on grabbed widgets.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace widget_test {

// What the widget shows, in QImage::Format_RGB32.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// True when `area` of `shown` equals `picture` from its top-left corner, pixel for pixel.
inline bool ShowsPicture(const QImage& shown, const QRect& area, const QImage& picture)
{
    if (picture.isNull()) return false;
    const QImage expected = picture.copy(0, 0, area.width(), area.height()).convertToFormat(QImage::Format_RGB32);
    return shown.copy(area) == expected;
}

}  // namespace widget_test
