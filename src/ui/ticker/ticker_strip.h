// TickerStrip: the one-line news strip, white text scrolling over red, laid over the main
// dialog's placeholder. Every tick (its timer's interval) it takes any newer text from the
// feed and moves the text one character to the left; painting only draws.
// It shows itself only when the feed's first text is not empty, and hides for good when the
// feed ends. Thread rules: user-interface thread only (it is a widget); the feed is the only
// thing it shares with the ticker thread.
#pragma once

#include "platform/win_types.h"
#include "ui/ticker/ticker_feed.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>

class TickerStrip : public QWidget {
    Q_OBJECT

public:
    // Starts hidden; ticks every `scrollIntervalMs` milliseconds.
    TickerStrip(QWidget* parent, std::shared_ptr<const TickerFeed> feed, COLORREF textColor, COLORREF backColor,
                int scrollIntervalMs);

    // Lays the strip over `placeholder`, a widget of the same parent, and keeps it there at
    // every tick: the dialog may still move the placeholder while its window settles.
    void LieOver(QWidget& placeholder);

    // One tick: follow the placeholder, take a newer text from the feed, then scroll one step
    // and repaint.
    void Tick();

    const QString& Text() const { return m_text; }
    const QString& ShownText() const { return m_shown; }
    int ScrollPosition() const { return m_position; }
    bool IsTicking() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_placeholder;
    std::shared_ptr<const TickerFeed> m_feed;
    QColor m_textColor;
    QColor m_backColor;
    QTimer m_timer;
    std::uint64_t m_seenVersion = 0;
    QString m_text;
    QString m_shown;
    int m_position = 0;
};
