/*
 * Pins how the clocks and random sources behave. FakeClock moves when a test sleeps on it,
 * advances it or sets it, so its results are exact; ScaledClock and SystemClock depend on real
 * time, so their tests check lower bounds alone. Tick counts are 32 bits wide and wrap, which is
 * why intervals are taken as unsigned differences.
 */
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/sim/fake_clock.h"
#include "platform/sim/scaled_clock.h"
#include "platform/sim/scripted_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(FakeClockTest, SleepAdvancesTimeAtOnceAndIsRecorded)
{
    FakeClock clock(1000);
    clock.Sleep(15);
    clock.Advance(5);
    clock.Sleep(0);
    // 1000 + 15 + 5 + 0: Advance moves time without being listed as a sleep, while a sleep of 0 is
    // listed although time stands still.
    EXPECT_EQ(clock.TickCount(), 1020u);
    EXPECT_EQ(clock.Sleeps(), (std::vector<DWORD>{15, 0}));
    clock.ClearSleeps();
    EXPECT_TRUE(clock.Sleeps().empty());
}

TEST(FakeClockTest, IntervalsSurviveTheWrap)
{
    FakeClock clock;
    clock.SetTickCount(0xFFFFFFF0u);
    const DWORD then = clock.TickCount();
    clock.Sleep(0x20);
    EXPECT_EQ(clock.TickCount(), 0x10u);
    // 0x10 - 0xFFFFFFF0 is 0x20 modulo 2^32, so one wrap does not spoil the interval.
    EXPECT_EQ(static_cast<DWORD>(clock.TickCount() - then), 0x20u);
}

TEST(FakeClockTest, TheSleepHookRunsAfterTimeHasMoved)
{
    FakeClock clock;
    std::vector<DWORD> seen;
    clock.SetSleepHook([&](DWORD delayMs) {
        seen.push_back(delayMs);
        seen.push_back(clock.TickCount());  // the hook may use the clock
    });
    clock.Sleep(7);
    clock.Sleep(3);
    // The second pair is 3 and 10: the delay asked for, then the tick count with that delay
    // already added to the earlier 7.
    EXPECT_EQ(seen, (std::vector<DWORD>{7, 7, 3, 10}));
}

TEST(FakeClockTest, ConcurrentSleepsAllCount)
{
    FakeClock clock;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&clock] {
            for (int n = 0; n < 1000; ++n) {
                clock.Sleep(1);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Four threads sleep 1000 times for 1 ms each; an update lost between threads would leave a
    // count short.
    EXPECT_EQ(clock.TickCount(), 4000u);
    EXPECT_EQ(clock.Sleeps().size(), 4000u);
}

TEST(ScaledClockTest, RunsFasterThanRealTimeAndWraps)
{
    // The start is the last value before the wrap, so the interval measured below runs across it.
    ScaledClock clock(1000.0, 0xFFFFFFFFu);
    const DWORD then = clock.TickCount();
    clock.Sleep(2000);  // about 2 ms of real time
    EXPECT_GE(static_cast<DWORD>(clock.TickCount() - then), 2000u);
}

TEST(ScaledClockTest, RefusesASpeedThatIsNotPositive)
{
    // NaN compares false with every number, so a check for speed <= 0 alone would let it through;
    // infinity is positive and must be refused too.
    for (const double speed :
         {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(ScaledClock{speed}, std::invalid_argument) << speed;
    }
}

TEST(SystemClockTest, SleepsAtLeastTheDelay)
{
    Clock& clock = SystemClock();
    const DWORD then = clock.TickCount();
    clock.Sleep(3);
    EXPECT_GE(static_cast<DWORD>(clock.TickCount() - then), 2u);  // whole milliseconds, so one may be lost
}

TEST(FixedSeedRandomTest, GivesThePinnedSequence)
{
    FixedSeedRandom random;
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(random.Rand());
    }
    // Exact values make a change of algorithm or seed fail here even when the results stay in
    // range.
    EXPECT_EQ(values, (std::vector<int>{16838, 5758, 10113, 17515, 31051}));
}

TEST(FixedSeedRandomTest, StaysInRange)
{
    RandomSource& random = DefaultRandom();
    for (int i = 0; i < 100000; ++i) {
        const int value = random.Rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RandomSource::kMax);
    }
}

TEST(ScriptedRandomTest, AnswersTheScriptThenTheFallback)
{
    ScriptedRandom random({5, 0, 32767}, 9);
    random.Append({1});
    // Three values from the constructor, the appended 1, then the fallback 9 for as long as calls
    // go on; fallback answers count as calls too, hence 6.
    const std::vector<int> expected = {5, 0, 32767, 1, 9, 9};
    for (const int value : expected) {
        EXPECT_EQ(random.Rand(), value);
    }
    EXPECT_EQ(random.Calls(), 6u);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(ScriptedRandomTest, RefusesValuesOutOfRange)
{
    EXPECT_THROW(ScriptedRandom({1, -1}), std::invalid_argument);
    EXPECT_THROW(ScriptedRandom({32768}), std::invalid_argument);
    // The fallback is checked as well, even with an empty script.
    EXPECT_THROW(ScriptedRandom({}, -1), std::invalid_argument);
    ScriptedRandom random({1});
    EXPECT_THROW(random.Append({40000}), std::invalid_argument);
    // The refused Append leaves the script as it was, with its one value still to come.
    EXPECT_EQ(random.Remaining(), 1u);
}

}  // namespace
}  // namespace platform
