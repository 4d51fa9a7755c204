// The rules the main dialog's timers apply, as plain functions and one small state record, so
// that each is tested with a table of cases and no window.
#pragma once

#include "platform/win_types.h"

#include <chrono>
#include <optional>
#include <string>

namespace app {

// Whether the poll must still wait after the last action: the time since `lastActionTick`
// (unsigned 32-bit difference, so a wrap of the tick count does no harm) is not more than the
// larger of 70 ms and the post-action delay.
bool WithinActionWait(DWORD nowTick, DWORD lastActionTick, int postActionDelayMs);

// The play-time limit of option PlayTime: 1 to 6 give 1, 2, 4, 8, 16 and 24 hours; any other
// value gives none.
std::optional<std::chrono::hours> PlayTimeLimit(int playTime);

// An elapsed time as a time of day, "%H:%M:%S": the hours wrap after 24. Negative times show
// as zero.
std::string FormatElapsed(std::chrono::seconds elapsed);

// The stop rule of a held primary mouse button: held for 3 s with the cursor within 15 pixels of
// its anchor. The values live for the whole run of the program and are touched only by Sample.
class HeldButtonRule {
public:
    static constexpr DWORD kHoldMs = 3000;
    static constexpr double kMoveTolerance = 15.0;

    // One sample: the tick now, whether the primary button is down and, when it is, the cursor.
    // True when play must stop. The first sample starts the hold count.
    bool Sample(DWORD nowTick, bool buttonDown, POINT cursor);

    DWORD HoldStartTick() const { return m_dwHoldStart; }
    POINT Anchor() const { return m_ptAnchor; }

private:
    bool m_bStarted = false;
    DWORD m_dwHoldStart = 0;
    POINT m_ptAnchor{0, 0};
    POINT m_ptLastCursor{0, 0};
};

}  // namespace app
