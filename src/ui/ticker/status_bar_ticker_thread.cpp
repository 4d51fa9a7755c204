#include "ui/ticker/status_bar_ticker.h"

#include "ui/ticker/ticker_file.h"
#include "ui/ticker/ticker_selection.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Waits `delayMs` milliseconds; returns false at once when a stop is requested.
bool WaitUnlessStopped(const std::stop_token& stop, int delayMs)
{
    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::unique_lock lock(mutex);
    wakeUp.wait_for(lock, stop, std::chrono::milliseconds(delayMs), [] { return false; });
    return !stop.stop_requested();
}

// The text before the first zero byte, as the file's text ends there.
std::string TextBeforeNul(std::string bytes)
{
    bytes.resize(std::min(bytes.size(), bytes.find('\0')));
    return bytes;
}

TickerEnd Run(const std::stop_token& stop, const TickerJob& job, TickerFeed& feed)
{
    platform::FetchResult fetched = platform::FetchToMemory(job.url, job.timing.fetchLimits, stop);
    if (fetched.status == platform::FetchStatus::Cancelled) {
        return TickerEnd::Stopped;
    }
    if (fetched.status != platform::FetchStatus::Ok) {
        return TickerEnd::Failed;
    }
    std::vector<TickerItem> items;
    ParseTickerFile(TextBeforeNul(std::move(fetched.body)), items);
    if (items.empty()) {
        return TickerEnd::NoItems;
    }
    const auto buildText = [&](int elapsedSeconds) {
        std::string text;
        AppendShownTexts(items, job.keywords, elapsedSeconds, job.now(), text);
        return text;
    };
    feed.Publish(buildText(0));
    // The first rebuild counts 0 elapsed seconds as well: an item of duration d shows in
    // rebuilds 0 to d - 1.
    for (int elapsed = 0;; elapsed = std::min(elapsed, INT_MAX - 1) + 1) {
        if (!WaitUnlessStopped(stop, job.timing.rebuildIntervalMs)) {
            return TickerEnd::Stopped;
        }
        std::string text = buildText(elapsed);
        if (text.empty()) {
            return TickerEnd::NoNewsLeft;
        }
        feed.Publish(std::move(text));
    }
}

}  // namespace

TickerEnd StatusBarTicker::ThreadProc(std::stop_token stop, const TickerJob& job, TickerFeed& feed)
{
    TickerEnd end = TickerEnd::Stopped;
    try {
        end = Run(stop, job, feed);
    } catch (...) {
        // Out of memory: the strip simply goes, as after any other failure.
        end = TickerEnd::Failed;
    }
    feed.End();
    return end;
}
