// A clock for tests whose time moves only when told: Sleep returns at once after advancing the
// tick count, so timing code runs instantly and deterministically.
// Thread rule: every member is thread-safe; the sleep hook runs with the clock's lock released.
#pragma once

#include "platform/clock.h"

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class FakeClock final : public Clock {
public:
    explicit FakeClock(DWORD startTick = 0);

    DWORD TickCount() override;
    // Advances the time by `delayMs` (wrapping at 2^32), records the delay, then calls the
    // sleep hook if one is set.
    void Sleep(DWORD delayMs) override;

    // Moves time forward without recording a sleep.
    void Advance(DWORD elapsedMs);
    void SetTickCount(DWORD tick);
    // The delays of every Sleep so far, in order.
    std::vector<DWORD> Sleeps() const;
    void ClearSleeps();
    // Called after each Sleep with its delay: lets a test act "while" the code under test sleeps.
    void SetSleepHook(std::function<void(DWORD delayMs)> hook);

private:
    mutable std::mutex mutex_;
    DWORD tick_;
    std::vector<DWORD> sleeps_;
    std::function<void(DWORD)> sleepHook_;
};

}  // namespace platform
