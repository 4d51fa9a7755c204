// Dialog layouts are given in dialog units of an 8-point dialog font at 96 dots per inch, whose
// average character is 6 x 13 pixels: one horizontal unit is 6/4 pixel, one vertical unit 13/8.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

namespace app {

// Pixels for `units` horizontal dialog units, rounded to the nearest pixel.
constexpr int DluToPixelsX(int units) { return (units * 6 + 2) / 4; }
// Pixels for `units` vertical dialog units, rounded to the nearest pixel.
constexpr int DluToPixelsY(int units) { return (units * 13 + 4) / 8; }

// A control's rectangle (x, y, width, height in dialog units) in client pixels.
constexpr QRect DluRect(int x, int y, int width, int height)
{
    return QRect(DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(width), DluToPixelsY(height));
}

// A dialog's client size (width, height in dialog units) in pixels.
constexpr QSize DluSize(int width, int height) { return QSize(DluToPixelsX(width), DluToPixelsY(height)); }

// `base` at `heightPixels`, narrowed where needed so that its average letter is no wider than
// `averageWidthPixels`.
QFont FontOfSize(QFont base, int heightPixels, int averageWidthPixels);

// The dialogs' own font: `base` at 11 pixels (8 points at 96 dots per inch) whatever the screen,
// with letters no wider than one horizontal base unit (6 pixels), as the layouts were measured.
inline QFont DialogFont(const QFont& base) { return FontOfSize(base, 11, 6); }

// Places a control that shows a text at `geometry`, widened to the text's own width where that
// is wider (the layouts were measured for a narrower font).
void PlaceText(QWidget& control, const QRect& geometry);

}  // namespace app
