/*
 * Drives FetchToMemory against a loopback server that lives on the test's own thread, so the
 * download has to run on a second thread while the first keeps its event loop turning through
 * WaitUntil. Each test first tells the server how to behave, then fetches, then compares status
 * and body. The worker hands back its result through an optional and an atomic flag, and it is
 * joined before the result is read.
 */
#include "platform/download/http_fetch.h"

#include "tests/ui/ticker/event_wait.h"
#include "tests/ui/ticker/loopback_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace platform {
namespace {

// Fetches on a thread of its own while this thread's event loop serves the loopback server.
class FetchTest : public ::testing::Test {
protected:
    std::optional<FetchResult> FetchAndServe(const std::string& url, FetchLimits limits)
    {
        std::optional<FetchResult> result;
        // Declared before the thread, as is the result: locals are destroyed in reverse order, so
        // both outlive the worker that writes to them by reference.
        std::atomic<bool> done = false;
        std::jthread fetcher([&](std::stop_token stop) {
            result = FetchToMemory(url, limits, stop);
            done = true;
        });
        if (!WaitUntil([&] { return done.load(); })) {
            ADD_FAILURE() << "the fetch did not end";
            // ADD_FAILURE doesn't leave the function, so control gets here and asks the fetch to
            // stop; without that the join below could wait for the rest of a long timeout.
            fetcher.request_stop();
        }
        fetcher.join();
        return result;
    }

    LoopbackServer m_server;
};

TEST_F(FetchTest, FetchesTheBodyIntoMemory)
{
    // The explicit length of 26 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "line two".
    const std::string body = std::string("line one\r\nline two\0binary\xff", 26);
    m_server.Serve(body);
    const auto result = FetchAndServe(m_server.Url(), {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, FetchStatus::Ok);
    EXPECT_EQ(result->body, body);
    EXPECT_EQ(m_server.Requests(), 1);
}

TEST_F(FetchTest, ReportsEachFailure)
{
    using Length = LoopbackServer::Length;
    const FetchLimits smallLimit{.timeoutMs = 10'000, .maxBytes = 64 * 1024};
    // With smallLimit the bound is 65,536 bytes and is inclusive: a body of exactly that size is
    // Ok, while 1,048,576 bytes is TooLarge whether or not the length was announced.
    const struct {
        const char* what;
        std::string url;
        int status;
        std::size_t bodySize;
        Length length;
        FetchLimits limits;
        FetchStatus expected;
    } cases[] = {
        {"not found", m_server.Url(), 404, 10, Length::Announced, {}, FetchStatus::Failed},
        {"server error", m_server.Url(), 500, 10, Length::Announced, {}, FetchStatus::Failed},
        {"announced too large", m_server.Url(), 200, 1024 * 1024, Length::Announced, smallLimit, FetchStatus::TooLarge},
        {"grows too large", m_server.Url(), 200, 1024 * 1024, Length::Unannounced, smallLimit, FetchStatus::TooLarge},
        {"exactly the limit", m_server.Url(), 200, 64 * 1024, Length::Unannounced, smallLimit, FetchStatus::Ok},
        {"empty body", m_server.Url(), 200, 0, Length::Announced, {}, FetchStatus::Ok},
        {"empty address", "", 200, 10, Length::Announced, {}, FetchStatus::Failed},
        {"file address", "file:///etc/hostname", 200, 10, Length::Announced, {}, FetchStatus::Failed},
        {"no server", "http://127.0.0.1:1/ticker.txt", 200, 10, Length::Announced, {}, FetchStatus::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_server.Serve(std::string(c.bodySize, 'x'), c.status, c.length);
        const auto result = FetchAndServe(c.url, c.limits);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.expected) << result->message;
        // A failed fetch must hand over no partial body, so the expected size is 0 for every
        // status but Ok.
        EXPECT_EQ(result->body.size(), c.expected == FetchStatus::Ok ? c.bodySize : 0u);
    }
}

TEST_F(FetchTest, ServerThatNeverAnswersTimesOut)
{
    m_server.BeSilent();
    const auto started = std::chrono::steady_clock::now();
    const auto result = FetchAndServe(m_server.Url(), {.timeoutMs = 300, .maxBytes = 1024});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, FetchStatus::TimedOut);
    // The limit is 300 ms; five seconds leaves room for a slow machine yet still catches a timeout
    // that isn't applied.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(FetchTest, StopRequestCancelsAtOnce)
{
    m_server.BeSilent();
    std::optional<FetchResult> result;
    std::atomic<bool> done = false;
    std::jthread fetcher([&](std::stop_token stop) {
        result = FetchToMemory(m_server.Url(), {.timeoutMs = 60'000, .maxBytes = 1024}, stop);
        done = true;
    });
    // Waiting for the request to arrive makes sure the stop hits a fetch in progress, not one that
    // has yet to begin. If this assertion returns early, the jthread destructor requests the stop
    // and joins.
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests() == 1; }));
    fetcher.request_stop();
    // Five seconds is far below the fetch's own 60-second timeout, so ending in time can only come
    // from the stop request.
    ASSERT_TRUE(WaitUntil([&] { return done.load(); }, 5'000));
    fetcher.join();
    EXPECT_EQ(result->status, FetchStatus::Cancelled);
}

}  // namespace
}  // namespace platform
