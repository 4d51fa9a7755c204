// Real time run faster: tick counts advance `speed` times as fast as the steady clock and sleeps
// last 1/speed of their length, so a demo or soak test covers minutes of play in seconds.
// Thread rule: every member is thread-safe (the object is immutable after construction).
#pragma once

#include "platform/clock.h"

#include <chrono>

namespace platform {

class ScaledClock final : public Clock {
public:
    // `speed` must be positive; `startTick` is the tick count at construction (to test the wrap).
    explicit ScaledClock(double speed, DWORD startTick = 0);

    DWORD TickCount() override;
    void Sleep(DWORD delayMs) override;

private:
    double speed_;
    DWORD startTick_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
