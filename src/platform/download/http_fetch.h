// A blocking HTTP or HTTPS GET into memory, for worker threads.
// Runs a local Qt event loop on the calling thread, so a QCoreApplication must exist; do not
// call it on the user-interface thread (it would block the user's input until it returns).
// Caches are bypassed: every call fetches afresh. Nothing is written to disk.
#pragma once

#include <cstddef>
#include <stop_token>
#include <string>

namespace platform {

struct FetchLimits {
    int timeoutMs = 30'000;              // for the whole transfer, connection included
    std::size_t maxBytes = 1024 * 1024;  // a longer body fails the fetch
};

enum class FetchStatus { Ok, Failed, TimedOut, TooLarge, Cancelled };

struct FetchResult {
    FetchStatus status = FetchStatus::Failed;
    std::string body;     // the bytes as received; empty unless status is Ok
    std::string message;  // what went wrong, for logs and tests; empty when Ok
};

// Fetches `url` (http or https only). A stop request on `stop` ends the transfer at once
// with Cancelled.
FetchResult FetchToMemory(const std::string& url, const FetchLimits& limits, std::stop_token stop = {});

}  // namespace platform
