/*
 * Fits text to a layout fixed in pixels: FontOfSize narrows a font whose letters run too wide, and
 * PlaceText widens a control whose text needs more room.
 */
#include "app/dialogs/dialog_units.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

namespace app {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Leaves out the terminating null, which gives 52 letters.
constexpr int kAlphabetLength = sizeof kAlphabet - 1;

}  // namespace

QFont FontOfSize(QFont base, int heightPixels, int averageWidthPixels)
{
    base.setPixelSize(heightPixels);
    const double average = QFontMetricsF(base).horizontalAdvance(QLatin1String(kAlphabet)) / kAlphabetLength;
    // Only narrows: a measured average of 6.25 pixels against a wanted 5 gives a stretch of 80
    // percent, while a narrower font stays as it is.
    if (average > averageWidthPixels)
        base.setStretch(static_cast<int>(QFont::Unstretched * averageWidthPixels / average));
    return base;
}

void PlaceText(QWidget& control, const QRect& geometry)
{
    control.setGeometry(geometry.x(), geometry.y(), std::max(geometry.width(), control.sizeHint().width()),
                        geometry.height());
}

}  // namespace app
