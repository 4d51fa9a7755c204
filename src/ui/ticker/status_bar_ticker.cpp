/*
 * Ties the news strip's lifetime to that of the thread that feeds it. Setup stores the settings,
 * and Start creates the feed, lays the strip over the placeholder and hands the thread its own
 * copies. From then on the strip and the thread meet only in the shared feed, until the destructor
 * stops the thread and removes the strip.
 */
#include "ui/ticker/status_bar_ticker.h"

#include "ui/ticker/ticker_selection.h"

#include <ctime>

namespace {

std::int64_t SystemNow() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

StatusBarTicker::StatusBarTicker() : StatusBarTicker(TickerTiming{}, SystemNow) {}

StatusBarTicker::StatusBarTicker(TickerTiming timing, NowFunction now) : m_timing(timing), m_now(std::move(now)) {}

StatusBarTicker::~StatusBarTicker()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
    // Null when the parent has already deleted the strip, which prevents a second deletion. Hiding
    // comes first because deleteLater waits for the event loop.
    if (m_strip) {
        m_strip->hide();
        m_strip->deleteLater();
    }
}

void StatusBarTicker::Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
                            COLORREF textColor, COLORREF backColor)
{
    m_placeholder = placeholder;
    m_strUrl = url;
    m_keywords = keywords;
    m_textColor = textColor;
    m_backColor = backColor;
}

void StatusBarTicker::Start()
{
    // The feed doubles as the mark that Start has run.
    if (m_feed) {
        return;
    }
    m_feed = std::make_shared<TickerFeed>();
    if (m_placeholder) {
        QWidget* parent = m_placeholder->parentWidget() ? m_placeholder->parentWidget() : m_placeholder.data();
        // Owned by its parent from here on.
        m_strip = new TickerStrip(parent, m_feed, m_textColor, m_backColor, m_timing.scrollIntervalMs);
        // A placeholder without a parent becomes the strip's parent itself, so the strip fills its
        // inner rectangle.
        if (parent == m_placeholder)
            m_strip->setGeometry(m_placeholder->rect());
        else
            m_strip->LieOver(*m_placeholder);
        m_strip->raise();
    }
    // Later Setup calls do not reach the running thread. It starts even without a placeholder, and
    // then no strip polls the feed.
    m_thread = std::jthread([job = TickerJob{m_strUrl, m_keywords, m_timing, m_now},
                             feed = m_feed](std::stop_token stop) { ThreadProc(stop, job, *feed); });
}

void StatusBarTicker::BuildText(const std::vector<TickerItem>& items, int elapsed, std::string& out) const
{
    AppendShownTexts(items, m_keywords, elapsed, m_now(), out);
}
