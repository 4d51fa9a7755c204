/*
 * Runs the news line from a timer. Each tick polls the feed with the last version seen, decodes
 * the text only if the version changed, computes one scroll step and requests a repaint. Painting
 * reads the stored result, so extra repaints do not speed up the scroll.
 */
#include "ui/ticker/ticker_strip.h"

#include "ui/ticker/ticker_scroll.h"
#include "ui/ticker/windows1252.h"

#include <QPainter>

namespace {

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

}  // namespace

TickerStrip::TickerStrip(QWidget* parent, std::shared_ptr<const TickerFeed> feed, COLORREF textColor,
                         COLORREF backColor, int scrollIntervalMs)
    : QWidget(parent), m_feed(std::move(feed)), m_textColor(ToQColor(textColor)), m_backColor(ToQColor(backColor))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    hide();
    connect(&m_timer, &QTimer::timeout, this, &TickerStrip::Tick);
    m_timer.start(scrollIntervalMs);
}

void TickerStrip::LieOver(QWidget& placeholder)
{
    m_placeholder = &placeholder;
    setGeometry(placeholder.geometry());
}

void TickerStrip::Tick()
{
    if (m_placeholder) setGeometry(m_placeholder->geometry());
    const TickerFeed::Update news = m_feed->Poll(m_seenVersion);
    if (news.version != m_seenVersion) {
        // Version 0 means nothing seen yet, so only the first text taken can show the strip. The
        // scroll position is kept across texts; ScrollStep restarts it if it lies beyond the new
        // end.
        const bool first = m_seenVersion == 0;
        m_seenVersion = news.version;
        m_text = DecodeWindows1252(news.text);
        if (first && news.showAtStart) {
            show();
        }
    }
    if (news.ended) {
        m_timer.stop();
        hide();
        return;
    }
    const TickerScroll step = ScrollStep(m_text, m_position, FitCount(fontMetrics(), m_text, width()));
    m_shown = step.shown;
    m_position = step.nextPosition;
    update();
}

void TickerStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Must cover the whole widget, because WA_OpaquePaintEvent stops Qt from erasing the old text
    // first.
    painter.fillRect(rect(), m_backColor);
    painter.setPen(m_textColor);
    // Nothing past the strip's width in characters can show; drawing it would only cost time.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_shown.left(width() + 1));
}
