/*
 * Checks the conversion from dialog units to pixels at compile time, and the font scaling at run
 * time.
 */
#include "app/dialogs/dialog_units.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace app {
namespace {

static_assert(DluSize(245, 140) == QSize(368, 228), "the about box");
static_assert(DluSize(207, 198) == QSize(311, 322), "the options dialog");
static_assert(DluRect(144, 63, 89, 11) == QRect(216, 102, 134, 18), "a link area");
static_assert(DluToPixelsX(0) == 0 && DluToPixelsX(1) == 2 && DluToPixelsX(2) == 3 && DluToPixelsX(4) == 6);
static_assert(DluToPixelsY(0) == 0 && DluToPixelsY(1) == 2 && DluToPixelsY(8) == 13);

TEST(DialogFontTest, ElevenPixelsHighAndNoWiderThanTheBaseUnit)
{
    for (const int averageWidth : {6, 5, 3}) {
        const QFont font = FontOfSize(QFont(), 11, averageWidth);
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(font.pixelSize(), 11);
        // The mean advance over 52 letters may exceed the requested width by at most a quarter
        // pixel.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(alphabet) / alphabet.size(), averageWidth + 0.25)
            << averageWidth;
    }
}

}  // namespace
}  // namespace app
