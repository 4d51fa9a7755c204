// The hand-off of the ticker's text from its thread to the strip on the user-interface thread.
// Thread-safe: the ticker thread publishes, the strip polls.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class TickerFeed {
public:
    struct Update {
        std::uint64_t version = 0;  // number of texts published so far
        std::string text;           // the latest text, filled only when newer than the poller's
        bool showAtStart = false;   // the first text published was not empty
        bool ended = false;         // no text will follow: the strip goes
    };

    // A new text (Windows code page bytes). The first one decides whether the strip shows.
    void Publish(std::string text);
    // The thread has ended, normally or early.
    void End();
    // The current state; the text is copied only when newer than `seenVersion`.
    Update Poll(std::uint64_t seenVersion) const;

private:
    mutable std::mutex m_mutex;
    Update m_state;
};
