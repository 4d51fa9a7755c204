#include "ui/ticker/status_bar_ticker.h"

#include "tests/ui/ticker/event_wait.h"
#include "tests/ui/ticker/fixed_time_zone.h"
#include "tests/ui/ticker/loopback_server.h"
#include "ui/ticker/ticker_calendar.h"
#include "ui/ticker/ticker_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

std::int64_t Seconds(const char* dateLine) { return StandardTimeSeconds(ParseTickerDateLine(dateLine).value()); }

// The main dialog's placeholder on a shown window, a loopback server for the ticker file, and a
// clock that stands still at noon, 21 May 2019 (UTC) unless a test moves it.
class StatusBarTickerLiveTest : public ::testing::Test {
protected:
    StatusBarTickerLiveTest()
    {
        m_window.resize(227, 328);
        m_placeholder.setGeometry(142, 312, 83, 14);
        m_placeholder.hide();
        m_window.show();
        m_now = Seconds("5/21/2019 12:00");
    }

    // Quick ticks and rebuilds, a 1 MiB download limit and the clock above.
    TickerJob Job(const std::string& url, int timeoutMs)
    {
        return {url,
                {"ALL", "EUCHRE", "CARD", "PLAZA"},
                {.scrollIntervalMs = 10,
                 .rebuildIntervalMs = 20,
                 .fetchLimits = {.timeoutMs = timeoutMs, .maxBytes = 1024 * 1024}},
                [this] { return m_now.load(); }};
    }

    std::unique_ptr<StatusBarTicker> StartTicker(const std::string& url, int timeoutMs = 10'000)
    {
        const TickerJob job = Job(url, timeoutMs);
        auto ticker = std::make_unique<StatusBarTicker>(job.timing, job.now);
        ticker->Setup(&m_placeholder, job.url, job.keywords, RGB(255, 255, 255), RGB(255, 0, 0));
        ticker->Start();
        return ticker;
    }

    // Runs the ticker's thread on the served file until it ends (nullopt when it is still
    // running after the wait's bound; it is stopped then).
    std::optional<TickerEnd> RunThread(TickerFeed& feed)
    {
        std::atomic<bool> done = false;
        TickerEnd end = TickerEnd::Stopped;
        std::jthread thread([&](std::stop_token stop) {
            end = StatusBarTicker::ThreadProc(stop, Job(m_server.Url(), 10'000), feed);
            done = true;
        });
        if (!WaitUntil([&] { return done.load(); })) return std::nullopt;
        thread.join();
        return end;
    }

    // True once the strip has ended: hidden with its timer stopped.
    static bool HasEnded(const StatusBarTicker& ticker)
    {
        return ticker.Strip() != nullptr && !ticker.Strip()->IsTicking() && !ticker.Strip()->isVisible();
    }

    const FixedTimeZone m_zone{"UTC"};
    QWidget m_window;
    QWidget m_placeholder{&m_window};
    LoopbackServer m_server;
    std::atomic<std::int64_t> m_now;
};

TEST_F(StatusBarTickerLiveTest, ShowsCurrentNewsOverThePlaceholderUntilItRunsOut)
{
    m_server.Serve(
        "5/20/2019 0:00\n5/22/2019 0:00\n3\nALL\nfirst\n"
        "5/20/2019 0:00\n5/22/2019 0:00\n60\nOTHER\nhidden\n"
        "5/20/2019 0:00\n5/22/2019 0:00\n60\nPLAZA\nsecond\n");
    const auto ticker = StartTicker(m_server.Url());
    ASSERT_NE(ticker->Strip(), nullptr);
    EXPECT_EQ(ticker->Strip()->geometry(), m_placeholder.geometry());
    ASSERT_TRUE(WaitUntil([&] { return ticker->Strip()->isVisible(); }));
    ASSERT_TRUE(WaitUntil([&] { return ticker->Strip()->Text() == "second"; }));
    EXPECT_TRUE(ticker->Strip()->isVisible());

    m_now = Seconds("5/22/2019 0:01");
    EXPECT_TRUE(WaitUntil([&] { return HasEnded(*ticker); }));
}

TEST_F(StatusBarTickerLiveTest, NewsThatStartsLaterNeverShows)
{
    m_server.Serve("5/21/2019 12:00\n5/22/2019 0:00\n60\nALL\nlater\n");
    m_now = Seconds("5/21/2019 11:59");
    const auto ticker = StartTicker(m_server.Url());
    ASSERT_TRUE(WaitUntil([&] { return HasEnded(*ticker); }));
    EXPECT_TRUE(ticker->Strip()->Text().isEmpty());
}

TEST_F(StatusBarTickerLiveTest, BadInputEndsTheThreadQuietly)
{
    const struct {
        const char* what;
        std::string body;
        int status;
        TickerEnd expected;
    } cases[] = {
        {"empty file", "", 200, TickerEnd::NoItems},
        {"record cut short", "5/20/2019 0:00\n5/22/2019 0:00\n60\nALL", 200, TickerEnd::NoItems},
        {"date without time", "5/20/2019\n5/22/2019 0:00\n60\nALL\ntext\n", 200, TickerEnd::NoItems},
        {"binary", std::string("\0\xff\x80\r\n\x01", 6), 200, TickerEnd::NoItems},
        {"dates out of range", "99/99/99999 99:99\n-1/-1/-1 -1:-1\n60\nALL\ntext\n", 200, TickerEnd::NoNewsLeft},
        {"past the size limit", std::string(2 * 1024 * 1024, 'x'), 200, TickerEnd::Failed},
        {"not found", "5/20/2019 0:00\n5/22/2019 0:00\n60\nALL\ntext\n", 404, TickerEnd::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_server.Serve(c.body, c.status);
        TickerFeed feed;
        EXPECT_EQ(RunThread(feed), c.expected);
        const TickerFeed::Update news = feed.Poll(0);
        EXPECT_TRUE(news.ended);
        EXPECT_FALSE(news.showAtStart);
    }
}

// The ticker counts the seconds it has run in rebuilds: the line is published at the start and
// then once a rebuild, the first rebuild counting 0. An item of duration d shows at the counts
// 0 to d - 1, so d rebuilds publish it after the start's line, and the rebuild at count d finds
// nothing left and ends the thread.
TEST_F(StatusBarTickerLiveTest, AnItemShowsForItsDurationInTheTickersCountAndNoLonger)
{
    for (const int durationSeconds : {0, 1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "duration " << durationSeconds);
        m_server.Serve("5/20/2019 0:00\n5/22/2019 0:00\n" + std::to_string(durationSeconds) + "\nALL\nnews\n");
        TickerFeed feed;
        EXPECT_EQ(RunThread(feed), TickerEnd::NoNewsLeft);
        const TickerFeed::Update news = feed.Poll(0);
        EXPECT_EQ(news.version, static_cast<std::uint64_t>(1 + durationSeconds)) << "lines published";
        EXPECT_EQ(news.text, durationSeconds > 0 ? "news" : "") << "the last line published";
        EXPECT_EQ(news.showAtStart, durationSeconds > 0);
    }
}

TEST_F(StatusBarTickerLiveTest, TextAfterAZeroByteIsIgnored)
{
    using namespace std::string_literals;
    m_server.Serve(
        "5/20/2019 0:00\n5/22/2019 0:00\n60\nALL\nkept\0"
        "5/20/2019 0:00\n5/22/2019 0:00\n60\nALL\ndropped\n"s);
    const auto ticker = StartTicker(m_server.Url());
    ASSERT_TRUE(WaitUntil([&] { return ticker->Strip()->Text() == "kept"; }));
}

TEST_F(StatusBarTickerLiveTest, ServerThatNeverAnswersTimesOut)
{
    m_server.BeSilent();
    const auto ticker = StartTicker(m_server.Url(), 200);
    EXPECT_TRUE(WaitUntil([&] { return HasEnded(*ticker); }));
    EXPECT_TRUE(ticker->Strip()->Text().isEmpty());
}

TEST_F(StatusBarTickerLiveTest, DestroyingTheTickerCancelsADownloadInProgress)
{
    m_server.BeSilent();
    auto ticker = StartTicker(m_server.Url(), 60'000);
    ASSERT_TRUE(WaitUntil([&] { return m_server.Requests() == 1; }));
    const auto started = std::chrono::steady_clock::now();
    ticker.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST_F(StatusBarTickerLiveTest, StartedWithoutSetupEndsQuietly)
{
    StatusBarTicker ticker;
    ticker.Start();
    EXPECT_EQ(ticker.Strip(), nullptr);
}

}  // namespace
