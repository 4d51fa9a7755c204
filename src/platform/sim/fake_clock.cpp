/*
 * Keeps a tick count that moves only when a call moves it, one mutex guarding it together with the
 * recorded sleeps and the hook.
 */
#include "platform/sim/fake_clock.h"

#include <utility>

namespace platform {

FakeClock::FakeClock(DWORD startTick) : tick_(startTick) {}

DWORD FakeClock::TickCount()
{
    std::scoped_lock lock(mutex_);
    return tick_;
}

void FakeClock::Sleep(DWORD delayMs)
{
    // The hook is copied under the lock and called after its release, so it can read, advance or
    // re-hook this clock without deadlocking.
    std::function<void(DWORD)> hook;
    {
        std::scoped_lock lock(mutex_);
        tick_ += delayMs;
        sleeps_.push_back(delayMs);
        hook = sleepHook_;
    }
    if (hook) {
        hook(delayMs);
    }
}

void FakeClock::Advance(DWORD elapsedMs)
{
    std::scoped_lock lock(mutex_);
    tick_ += elapsedMs;
}

void FakeClock::SetTickCount(DWORD tick)
{
    std::scoped_lock lock(mutex_);
    tick_ = tick;
}

std::vector<DWORD> FakeClock::Sleeps() const
{
    std::scoped_lock lock(mutex_);
    return sleeps_;
}

void FakeClock::ClearSleeps()
{
    std::scoped_lock lock(mutex_);
    sleeps_.clear();
}

void FakeClock::SetSleepHook(std::function<void(DWORD delayMs)> hook)
{
    std::scoped_lock lock(mutex_);
    sleepHook_ = std::move(hook);
}

}  // namespace platform
