// StatusBarTicker: the news line of the main dialog. Start() lays a TickerStrip over the
// placeholder and starts the ticker's own thread (see ThreadProc), which fetches the ticker
// file, parses it and hands the current line to the strip through a TickerFeed; the strip
// scrolls it. Any failure ends the thread quietly and the strip never shows.
// Thread rules: construct, Setup, Start and destroy on the user-interface thread, Setup before
// Start; the ticker thread works on copies and never touches this object. Destroy it before
// the QApplication: the destructor stops the thread and waits for it (a download in progress
// is cancelled at once).
#pragma once

#include "platform/win_types.h"
#include "ui/ticker/ticker_feed.h"
#include "ui/ticker/ticker_item.h"
#include "ui/ticker/ticker_job.h"
#include "ui/ticker/ticker_strip.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

class StatusBarTicker {
public:
    // Real timing (150 ms scroll, 1 s rebuild, 30 s and 1 MiB download limits) and the real clock.
    StatusBarTicker();
    StatusBarTicker(TickerTiming timing, NowFunction now);
    StatusBarTicker(const StatusBarTicker&) = delete;
    StatusBarTicker& operator=(const StatusBarTicker&) = delete;
    virtual ~StatusBarTicker();

    // Where the strip goes (over `placeholder`, in its parent), the ticker file's address, the
    // accepted categories and the strip's colours.
    void Setup(QWidget* placeholder, const std::string& url, const std::vector<std::string>& keywords,
               COLORREF textColor, COLORREF backColor);
    // Creates the strip (hidden) and starts the thread; once only.
    void Start();

    // Appends the texts of the items to show now, after `elapsed` seconds, to `out`
    // (see AppendShownTexts), with this ticker's keywords and clock.
    void BuildText(const std::vector<TickerItem>& items, int elapsed, std::string& out) const;

    // The strip, or null before Start, without a placeholder, or once its parent has gone.
    TickerStrip* Strip() const { return m_strip.data(); }

    // The ticker thread's body: fetches the ticker file, parses it, and publishes the line of
    // current news to `feed` at once and then every rebuild interval, until the line is empty,
    // a step fails or `stop` is requested. Always ends the feed before it returns; never throws.
    static TickerEnd ThreadProc(std::stop_token stop, const TickerJob& job, TickerFeed& feed);

private:
    QPointer<QWidget> m_placeholder;
    std::string m_strUrl;
    std::vector<std::string> m_keywords;
    COLORREF m_textColor = 0;
    COLORREF m_backColor = 0;
    TickerTiming m_timing;
    NowFunction m_now;
    std::shared_ptr<TickerFeed> m_feed;
    QPointer<TickerStrip> m_strip;  // owned by its parent widget
    std::jthread m_thread;          // declared last: stopped and joined first
};
