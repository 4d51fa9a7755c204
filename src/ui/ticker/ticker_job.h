// What the ticker's own thread (StatusBarTicker::ThreadProc) works with and how it ends.
#pragma once

#include "platform/download/http_fetch.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TickerTiming {
    int scrollIntervalMs = 150;
    int rebuildIntervalMs = 1000;
    platform::FetchLimits fetchLimits{.timeoutMs = 30'000, .maxBytes = 1024 * 1024};
};

// Seconds since the epoch; called on the ticker thread, so it must be thread-safe.
using NowFunction = std::function<std::int64_t()>;

struct TickerJob {
    std::string url;
    std::vector<std::string> keywords;
    TickerTiming timing;
    NowFunction now;
};

enum class TickerEnd {
    NoNewsLeft,  // a rebuild gave an empty line
    Failed,      // the download failed, timed out or was too large, or memory ran out
    NoItems,     // the file held no complete record
    Stopped,     // the owner asked the thread to stop
};
