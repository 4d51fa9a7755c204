/*
 * Keeps the latest text under one mutex, with a version count that tells a poller whether it has
 * seen it; an unread text is simply replaced by the next.
 */
#include "ui/ticker/ticker_feed.h"

void TickerFeed::Publish(std::string text)
{
    const std::scoped_lock lock(m_mutex);
    // Version 0 means nothing was published yet, so later texts leave this choice alone.
    if (m_state.version == 0) {
        m_state.showAtStart = !text.empty();
    }
    ++m_state.version;
    m_state.text = std::move(text);
}

void TickerFeed::End()
{
    const std::scoped_lock lock(m_mutex);
    m_state.ended = true;
}

TickerFeed::Update TickerFeed::Poll(std::uint64_t seenVersion) const
{
    const std::scoped_lock lock(m_mutex);
    Update update{m_state.version, {}, m_state.showAtStart, m_state.ended};
    if (m_state.version != seenVersion) {
        update.text = m_state.text;
    }
    return update;
}
