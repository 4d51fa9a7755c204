/*
 * Computes each tick count afresh from the steady time since construction, so rounding never adds
 * up from call to call.
 */
#include "platform/sim/scaled_clock.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace platform {

ScaledClock::ScaledClock(double speed, DWORD startTick)
    : speed_(speed), startTick_(startTick), start_(std::chrono::steady_clock::now())
{
    // The negated comparison also turns away NaN, for which every ordering test is false.
    if (!(speed > 0.0) || !std::isfinite(speed)) {
        throw std::invalid_argument("ScaledClock speed must be a positive number");
    }
}

DWORD ScaledClock::TickCount()
{
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
    const auto scaledMs = static_cast<std::uint64_t>(elapsed.count() * speed_);
    // Keeps the low 32 bits: start tick 4294967290 plus 10 scaled milliseconds gives 4.
    return static_cast<DWORD>(startTick_ + scaledMs);
}

void ScaledClock::Sleep(DWORD delayMs)
{
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delayMs / speed_));
}

}  // namespace platform
