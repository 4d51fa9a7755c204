// The Qt text painter: the board's font description becomes the right Qt font, and text is drawn
// in its colour on one line inside its rectangle, cut at the rectangle's edges.
#include "ui/board_view/qt_text_painter.h"

#include "board/board_canvas.h"
#include "board/log_font.h"
#include "platform/image.h"

#include <QFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Three different channel values, none of them 0 or 255, so untouched background differs from
// black and from the white text. It is a COLORREF, with red in the low byte, so comparing it with
// pixels needs PixelFromColor.
constexpr COLORREF kSentinel = RGB(10, 20, 30);

board::LogFont CounterFont()
{
    board::LogFont font;
    font.height = -13;
    font.weight = board::FW_BOLD;
    font.faceName = "Arial";
    font.quality = board::PROOF_QUALITY;
    return font;
}

platform::Image SentinelCanvas(SIZE size)
{
    platform::Image canvas = board::MakeCanvas(size);
    board::FillRect(canvas, RECT{0, 0, size.cx, size.cy}, kSentinel);
    return canvas;
}

// A canvas of `size` in the sentinel colour with the text drawn in white in rect.
platform::Image Painted(SIZE size, std::string_view text, const RECT& rect)
{
    platform::Image canvas = SentinelCanvas(size);
    ui::QtTextPainter painter;
    painter.DrawText(canvas, text, rect, CounterFont(), RGB(255, 255, 255));
    return canvas;
}

// Pixels are 0x00RRGGBB. Qt's opaque 32-bit formats hold 0xFF in the top byte, so a copy back from
// Qt that kept it would be caught here.
bool UnusedBytesClear(const platform::Image& canvas)
{
    for (const std::uint32_t pixel : canvas.pixels)
        if ((pixel & 0xFF000000u) != 0) return false;
    return true;
}

// The right and bottom edges are exclusive. The area is not clipped here, so callers must pass one
// that lies inside the canvas.
int ChangedPixels(const platform::Image& canvas, const RECT& area)
{
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            changed += canvas.At(x, y) != platform::PixelFromColor(kSentinel) ? 1 : 0;
    return changed;
}

// Subtracts the changes inside from those on the whole canvas, which is right only while `rect`
// lies within the canvas.
int ChangedOutside(const platform::Image& canvas, const RECT& rect)
{
    return ChangedPixels(canvas, RECT{0, 0, canvas.width, canvas.height}) - ChangedPixels(canvas, rect);
}

// Both signs of the height give a positive pixel size: -13 becomes 13, and 16 stays 16.
TEST(QtTextPainterTest, TheFontDescriptionBecomesTheQtFont)
{
    const QFont bold = ui::ToQFont(CounterFont());
    EXPECT_EQ(bold.family(), "Arial");
    EXPECT_EQ(bold.pixelSize(), 13);
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_FALSE(bold.italic());

    board::LogFont plain = CounterFont();
    plain.weight = board::FW_NORMAL;
    plain.italic = 1;
    plain.height = 16;
    const QFont italic = ui::ToQFont(plain);
    EXPECT_EQ(italic.weight(), QFont::Normal);
    EXPECT_TRUE(italic.italic());
    EXPECT_EQ(italic.pixelSize(), 16);
}

TEST(QtTextPainterTest, TextIsDrawnInItsColourInsideItsRectangleOnly)
{
    const RECT rect{9, 7, 99, 25};
    const platform::Image canvas = Painted(SIZE{120, 40}, "Games: 0", rect);

    EXPECT_GT(ChangedPixels(canvas, rect), 20);
    EXPECT_EQ(ChangedOutside(canvas, rect), 0);
    // At least one pixel must be pure white, which shows the colour arriving undiluted and not
    // only as blended glyph edges.
    EXPECT_NE(std::find(canvas.pixels.begin(), canvas.pixels.end(), 0x00FFFFFFu), canvas.pixels.end());
    EXPECT_TRUE(UnusedBytesClear(canvas));
}

TEST(QtTextPainterTest, TextTooLongForItsRectangleStaysOnOneLineAndIsCutAtTheRightEdge)
{
    const RECT rect{9, 7, 60, 25};
    // The canvas goes on for 35 rows below the rectangle, so a wrapped second line running past
    // its bottom would count as a change outside.
    const platform::Image canvas = Painted(SIZE{120, 60}, "Games: 8888888888888888888888", rect);

    EXPECT_EQ(ChangedOutside(canvas, rect), 0);
    EXPECT_GT(ChangedPixels(canvas, RECT{50, 7, 60, 25}), 0);  // the text runs up to the edge
}

// Each control character stands for one blank, so both texts must match "Games: 0 x" pixel for
// pixel.
TEST(QtTextPainterTest, LineBreaksAndTabsAreDrawnAsBlanks)
{
    const RECT rect{9, 7, 99, 25};
    const platform::Image oneLine = Painted(SIZE{120, 40}, "Games: 0 x", rect);
    for (const std::string_view text : {"Games:\n0\tx", "Games:\r0 x"})
        EXPECT_EQ(Painted(SIZE{120, 40}, text, rect).pixels, oneLine.pixels) << text;
}

// A painter draws what a new one would, whatever it drew before: the text it keeps laid out
// serves only the same text in the same font.
TEST(QtTextPainterTest, AKeptTextServesOnlyTheSameTextInTheSameFont)
{
    const SIZE size{120, 40};
    const RECT rect{9, 7, 99, 25};
    board::LogFont larger = CounterFont();
    larger.height = -20;
    ui::QtTextPainter reused;
    // The second round asks again for all 20 pairs of text and font, after later ones may have
    // pushed them out.
    for (int round = 0; round < 2; ++round) {
        for (int games = 0; games < 10; ++games) {  // more texts than a painter keeps
            // The same text comes twice in a row in different heights, so a kept layout looked up
            // by text alone would draw the wrong size.
            for (const board::LogFont& font : {CounterFont(), larger}) {
                const std::string text = "Games: " + std::to_string(games);
                SCOPED_TRACE(text + " at height " + std::to_string(font.height));
                platform::Image canvas = SentinelCanvas(size);
                reused.DrawText(canvas, text, rect, font, RGB(255, 255, 255));
                platform::Image fresh = SentinelCanvas(size);
                ui::QtTextPainter().DrawText(fresh, text, rect, font, RGB(255, 255, 255));
                EXPECT_EQ(canvas.pixels, fresh.pixels);
            }
        }
    }
}

TEST(QtTextPainterTest, ARectangleOffTheCanvasIsClippedToIt)
{
    // This rectangle reaches past all four edges of the 30 x 12 canvas, so the painter must clip
    // on every side.
    EXPECT_TRUE(UnusedBytesClear(Painted(SIZE{30, 12}, "Won: 5", RECT{-20, -4, 40, 14})));
    // Starting at (40, 20), this one misses the canvas entirely, and no pixel may change.
    const platform::Image untouched = Painted(SIZE{30, 12}, "Won: 5", RECT{40, 20, 90, 38});
    EXPECT_EQ(untouched.pixels, SentinelCanvas(SIZE{30, 12}).pixels);

    // A canvas without pixels must be accepted and stay empty.
    platform::Image empty;
    ui::QtTextPainter painter;
    painter.DrawText(empty, "Won: 5", RECT{0, 0, 10, 10}, CounterFont(), RGB(255, 255, 255));
    EXPECT_TRUE(empty.Empty());
}

}  // namespace
