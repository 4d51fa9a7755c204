/*
 * Checks the pure pieces behind the scrolling text: choosing what to show at a position, counting
 * how many leading characters fit a width, and turning Windows-1252 bytes into a QString. No
 * widget is involved.
 */
#include "ui/ticker/ticker_scroll.h"

#include "ui/ticker/windows1252.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(ScrollStepTest, MovesOneCharacterAndLoops)
{
    // With 4 fitting, position 6 leaves exactly four characters and shows no loop; position 7
    // leaves three, so " ... " and the text again are joined on. From 9 the next position wraps to
    // 0, and 12, past the end, starts over. Text that fits whole keeps its position.
    const QString text = "ABCDEFGHIJ";
    // clang-format off
    const struct {
        int position;
        int fit;
        const char* shown;
        int next;
    } cases[] = {
        {0, 4, "ABCDEFGHIJ", 1},
        {3, 4, "DEFGHIJ", 4},
        {6, 4, "GHIJ", 7},
        {7, 4, "HIJ ... ABCDEFGHIJ", 8},
        {9, 4, "J ... ABCDEFGHIJ", 0},
        {10, 4, " ... ABCDEFGHIJ", 0},
        {12, 4, "ABCDEFGHIJ", 1},
        {5, 10, "ABCDEFGHIJ", 5},
        {5, 11, "ABCDEFGHIJ", 5},
        {0, 0, "ABCDEFGHIJ", 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", fit " << c.fit);
        const TickerScroll step = ScrollStep(text, c.position, c.fit);
        EXPECT_EQ(step.shown.toStdString(), c.shown);
        EXPECT_EQ(step.nextPosition, c.next);
    }
    EXPECT_EQ(ScrollStep("", 3, 0).shown, "");
    EXPECT_EQ(ScrollStep("", 3, 0).nextPosition, 3);
}

TEST(FitCountTest, CountsTheLeadingCharactersThatFit)
{
    const QFontMetrics metrics{QFont()};
    const QString text = "The quick brown fox jumps over the lazy dog";
    const int fiveWide = metrics.horizontalAdvance(text.left(5));
    // Makes sure the sixth character adds width; otherwise six would fit and the count of 5 would
    // be wrong.
    ASSERT_GT(metrics.horizontalAdvance(text.left(6)), fiveWide);
    EXPECT_EQ(FitCount(metrics, text, fiveWide), 5);
    EXPECT_EQ(FitCount(metrics, text, 0), 0);
    EXPECT_EQ(FitCount(metrics, text, 100'000), text.size());

    // About 2.15 million characters, of which the count must still be 5.
    const QString huge = text.repeated(50'000);
    EXPECT_EQ(FitCount(metrics, huge, fiveWide), 5);
}

TEST(DecodeWindows1252Test, MapsTheCodePage)
{
    EXPECT_EQ(DecodeWindows1252("Euchre"), QString("Euchre"));
    EXPECT_EQ(DecodeWindows1252("\x80 \x93q\x94 \x85"), QString::fromUtf8("€ “q” …"));
    // Byte 0x81 has no character in the code page and passes through as U+0081.
    EXPECT_EQ(DecodeWindows1252("caf\xe9 \x81"), QString::fromUtf8("café \u0081"));
    EXPECT_EQ(DecodeWindows1252(std::string_view("a\0b", 3)).size(), 3);
}

}  // namespace
