// Time as the program measures it: a 32-bit wrapping millisecond tick count and sleeps.
// Intervals are compared by unsigned difference (now - then), which survives the wrap.
#pragma once

#include "platform/win_types.h"

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32. Thread-safe.
    virtual DWORD TickCount() = 0;
    // Pauses the calling thread for `delayMs` milliseconds of this clock's time. Thread-safe.
    virtual void Sleep(DWORD delayMs) = 0;
};

// The real clock of the process.
Clock& SystemClock();

}  // namespace platform
