/*
 * Checks the supervisor's timing rules with tables of made-up tick counts, so no test waits or
 * reads a clock. Ticks are unsigned 32-bit values that wrap, and the elapsed time must stay right
 * across the wrap. The wait, limit and format rules are plain functions of their arguments. The
 * held-button rule remembers earlier samples, so its cases are sequences fed in order.
 */
#include "app/main/supervisor_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

struct WaitCase {
    const char* name;
    DWORD now;
    DWORD lastAction;
    // Can only lengthen the wait: the larger of this and 70 ms counts, and the limit itself still
    // waits.
    int postActionDelayMs;
    bool waiting;
};

// Across the wrap, 0x20 - 0xFFFFFFF0 is 0x30, or 48 ms, which waits; 0x60 gives 0x70, or 112 ms,
// which does not.
TEST(WithinActionWait, ComparesTheUnsignedTimeSinceTheLastActionWithTheLargerWait)
{
    const std::vector<WaitCase> cases{
        {"exactly 70 ms still waits", 1070, 1000, 0, true},
        {"71 ms reads", 1071, 1000, 0, false},
        {"a card's 500 ms delay waits longer", 1400, 1000, 500, true},
        {"past the 500 ms delay", 1501, 1000, 500, false},
        {"a negative delay counts as 70", 1071, 1000, -5, false},
        {"the tick count wrapped, 48 ms since", 0x20, 0xFFFFFFF0, 0, true},
        {"the tick count wrapped, 112 ms since", 0x60, 0xFFFFFFF0, 0, false},
    };
    for (const WaitCase& c : cases)
        EXPECT_EQ(app::WithinActionWait(c.now, c.lastAction, c.postActionDelayMs), c.waiting) << c.name;
}

// Choices 1 to 5 double from 1 to 16 hours, but 6 is 24, so the limit cannot be computed by
// doubling alone. Values outside 1 to 6 give no limit.
TEST(PlayTimeLimit, MapsTheSixChoicesAndNothingElse)
{
    // clang-format off
    const std::vector<std::pair<int, std::optional<std::chrono::hours>>> cases{
        {-1, std::nullopt}, {0, std::nullopt}, {1, 1h}, {2, 2h}, {3, 4h},
        {4, 8h},            {5, 16h},          {6, 24h}, {7, std::nullopt},
    };
    // clang-format on
    for (const auto& [playTime, limit] : cases) EXPECT_EQ(app::PlayTimeLimit(playTime), limit) << playTime;
}

// 3661 s is 1 h, 1 min and 1 s. 25 h shows as 01:00:00 because whole days are dropped, and a
// negative time shows as zero.
TEST(FormatElapsed, ShowsATimeOfDayWhoseHoursWrapAfterADay)
{
    const std::vector<std::pair<std::chrono::seconds, const char*>> cases{
        {0s, "00:00:00"},  {59s, "00:00:59"}, {3661s, "01:01:01"}, {23h + 59min + 59s, "23:59:59"},
        {24h, "00:00:00"}, {25h, "01:00:00"}, {-5s, "00:00:00"},
    };
    for (const auto& [elapsed, text] : cases) EXPECT_EQ(app::FormatElapsed(elapsed), text) << elapsed.count();
}

// One supervisor sample: the tick, the button and the cursor, and whether play must stop.
struct Sample {
    DWORD tick;
    bool down;
    POINT cursor;
    bool stops;
};

struct HoldCase {
    const char* name;
    std::vector<Sample> samples;
};

// Distance is measured from the anchor: 9 across and 12 down is exactly 15 and keeps the count,
// while 16 across moves the anchor and restarts it. In the wrap case 0x0A00 is 2816 ms after
// 0xFFFFFF00, and 0x0C00 is 3328 ms after it, past the 3000 needed.
TEST(HeldButtonRule, StopsAfterThreeSecondsHeldWithinFifteenPixelsOfTheAnchor)
{
    // clang-format off
    const std::vector<HoldCase> cases{
        {"held still near the screen's corner from the first sample",
         {{1000, true, {5, 5}, false}, {3999, true, {5, 5}, false}, {4000, true, {5, 5}, true}}},
        {"the first press far from (0, 0) only moves the anchor",
         {{1000, true, {500, 400}, false}, {3999, true, {505, 400}, false}, {4000, true, {505, 410}, true}}},
        {"a move of more than 15 pixels starts the count afresh",
         {{1000, true, {500, 400}, false}, {3000, true, {516, 400}, false}, {5999, true, {516, 400}, false},
          {6000, true, {516, 400}, true}}},
        {"exactly 15 pixels is no move",
         {{1000, true, {500, 400}, false}, {3000, true, {509, 412}, false}, {4000, true, {509, 412}, true}}},
        {"a release resets the count",
         {{1000, true, {10, 10}, false}, {3000, false, {10, 10}, false}, {5999, true, {10, 10}, false},
          {6000, true, {10, 10}, true}}},
        {"counted from the last sample with the button up, not from the press",
         {{1000, false, {}, false}, {9000, true, {3, 3}, true}}},
        {"the tick count wraps during the hold",
         {{0xFFFFFF00, true, {1, 1}, false}, {0x0A00, true, {1, 1}, false}, {0x0C00, true, {1, 1}, true}}},
    };
    // clang-format on
    for (const HoldCase& c : cases) {
        // Each case needs a new rule, since the anchor and the start of the count carry over
        // between samples.
        app::HeldButtonRule rule;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            const Sample& s = c.samples[i];
            EXPECT_EQ(rule.Sample(s.tick, s.down, s.cursor), s.stops) << c.name << ", sample " << i;
        }
    }
}

}  // namespace
