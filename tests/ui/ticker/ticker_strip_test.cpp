/*
 * Exercises the ticker strip widget by publishing texts to a shared feed and calling Tick by hand,
 * so that each scroll step is deterministic. A tick takes up the feed's latest text, decides
 * whether the strip is visible and moves the scroll position. The fixture owns the feed and a
 * shown window, while each test owns its strip.
 */
#include "ui/ticker/ticker_strip.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

constexpr int kNeverMs = std::numeric_limits<int>::max();  // the test ticks by hand

class TickerStripTest : public ::testing::Test {
protected:
    TickerStripTest()
    {
        m_window.resize(300, 60);
        // A child widget reports isVisible only while its window is shown, so the visibility
        // checks depend on this.
        m_window.show();
    }

    // A strip `widthPx` wide on the shown window, ticked by the test only.
    std::unique_ptr<TickerStrip> MakeStrip(int widthPx)
    {
        // The strip has both a parent and a unique_ptr. Tests hold it in a local, so it is deleted
        // and leaves its parent before the window is destroyed; it must not outlive m_window.
        auto strip = std::make_unique<TickerStrip>(&m_window, m_feed, RGB(255, 255, 255), RGB(255, 0, 0), kNeverMs);
        strip->setGeometry(0, 20, widthPx, 20);
        return strip;
    }

    std::shared_ptr<TickerFeed> m_feed = std::make_shared<TickerFeed>();
    QWidget m_window;
};

TEST_F(TickerStripTest, ShortTextStandsStillFromTheLeftEdge)
{
    auto strip = MakeStrip(280);
    EXPECT_FALSE(strip->isVisible());
    m_feed->Publish("News");
    strip->Tick();
    // A second tick would move a text that scrolls; one that fits must stay at position 0.
    strip->Tick();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->ShownText(), "News");
    EXPECT_EQ(strip->ScrollPosition(), 0);

    const QImage picture = strip->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, 0), QColor(255, 0, 0));
    // The text is white over red, so its pixels (smoothed or not) are the ones with green in them.
    int textPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // White has green 255 and the red background 0, so a smoothed pixel counts only when
            // it is more than half text.
            textPixels += picture.pixelColor(x, y).green() > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 0);
}

TEST_F(TickerStripTest, LongTextScrollsOneCharacterPerTickAndLoops)
{
    auto strip = MakeStrip(30);
    const QString text = "A long line of news that never fits";
    m_feed->Publish(text.toStdString());
    // Tick n shows the text from character n on. The last of the 35 ticks begins at the final "s",
    // already followed by the separator and the whole text, and wraps the position to 0.
    for (int tick = 0; tick < text.size(); ++tick) {
        strip->Tick();
        ASSERT_TRUE(strip->ShownText().startsWith(text.mid(tick))) << tick;
    }
    EXPECT_TRUE(strip->ShownText().endsWith(" ... " + text));
    EXPECT_EQ(strip->ScrollPosition(), 0);
    strip->Tick();
    EXPECT_EQ(strip->ShownText(), text);
}

TEST_F(TickerStripTest, ShorterRebuiltTextStartsAgainFromItsBeginning)
{
    auto strip = MakeStrip(20);
    m_feed->Publish("0123456789012345678901234567890123456789");
    // Thirty ticks bring the position to 30, past the end of the 23-character text published next,
    // which must therefore start at 0 and leave the position at 1.
    for (int tick = 0; tick < 30; ++tick) {
        strip->Tick();
    }
    m_feed->Publish("abcdefghijklmnopqrstuvw");
    strip->Tick();
    EXPECT_EQ(strip->Text(), "abcdefghijklmnopqrstuvw");
    EXPECT_TRUE(strip->ShownText().startsWith("abcdefghijklmnopqrstuvw"));
    EXPECT_EQ(strip->ScrollPosition(), 1);
}

TEST_F(TickerStripTest, StripThatStartsEmptyNeverShows)
{
    auto strip = MakeStrip(280);
    // The first text decides: after an empty one the strip still takes up later texts but stays
    // hidden.
    m_feed->Publish("");
    strip->Tick();
    m_feed->Publish("Later news");
    strip->Tick();
    EXPECT_EQ(strip->Text(), "Later news");
    EXPECT_FALSE(strip->isVisible());
}

TEST_F(TickerStripTest, EndedFeedHidesTheStripForGood)
{
    auto strip = MakeStrip(280);
    m_feed->Publish("News");
    strip->Tick();
    ASSERT_TRUE(strip->isVisible());
    m_feed->End();
    // The end of the feed is acted on in a tick, which hides the strip and also stops its timer.
    strip->Tick();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_FALSE(strip->IsTicking());
}

TEST_F(TickerStripTest, StripFollowsAHiddenPlaceholderThatMovesBeforeItShows)
{
    // Declared before the strip so that it is destroyed after it, as the strip refers to its place
    // until it shows.
    QWidget placeholder(&m_window);
    placeholder.setGeometry(142, 312, 83, 14);
    placeholder.hide();
    auto strip = MakeStrip(280);
    strip->LieOver(placeholder);
    EXPECT_EQ(strip->geometry(), QRect(142, 312, 83, 14));

    // Only the position changes, so the strip must pick up the new corner and keep the 83 by 14
    // size.
    placeholder.move(140, 285);  // the window's frame took room from the dialog
    m_feed->Publish("News");
    strip->Tick();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->geometry(), QRect(140, 285, 83, 14));
}

}  // namespace
