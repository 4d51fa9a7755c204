#include "platform/clock.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace platform {

namespace {

// The steady clock in milliseconds, kept to its low 32 bits like a system tick count.
class SteadyClock final : public Clock {
public:
    DWORD TickCount() override
    {
        const auto sinceEpoch = std::chrono::steady_clock::now().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
        return static_cast<DWORD>(static_cast<std::uint64_t>(ms));
    }

    void Sleep(DWORD delayMs) override { std::this_thread::sleep_for(std::chrono::milliseconds(delayMs)); }
};

}  // namespace

Clock& SystemClock()
{
    static SteadyClock clock;
    return clock;
}

}  // namespace platform
