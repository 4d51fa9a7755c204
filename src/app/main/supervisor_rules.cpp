/*
 * Works out the wait, time-limit and held-button decisions and the elapsed-time text for the main
 * dialog's timers. Three functions depend on their arguments alone, while HeldButtonRule carries
 * the hold's start and anchor between samples. One object must therefore see the successive
 * samples, with ticks from one clock.
 */
#include "app/main/supervisor_rules.h"

#include "app/main/main_dialog_ids.h"
#include "screen/window_geometry.h"

#include <algorithm>
#include <cstdio>

namespace app {

bool WithinActionWait(DWORD nowTick, DWORD lastActionTick, int postActionDelayMs)
{
    // The 70 ms floor also keeps a negative delay from becoming a huge unsigned wait. With delay
    // 0, 70 ms after the action still waits and 71 ms does not.
    const int waitMs = std::max(kMinActionWaitMs, postActionDelayMs);
    const DWORD sinceActionMs = nowTick - lastActionTick;
    return sinceActionMs <= static_cast<DWORD>(waitMs);
}

std::optional<std::chrono::hours> PlayTimeLimit(int playTime)
{
    switch (playTime) {
    case 1: return std::chrono::hours(1);
    case 2: return std::chrono::hours(2);
    case 3: return std::chrono::hours(4);
    case 4: return std::chrono::hours(8);
    case 5: return std::chrono::hours(16);
    case 6: return std::chrono::hours(24);
    default: return std::nullopt;
    }
}

std::string FormatElapsed(std::chrono::seconds elapsed)
{
    const long long total = std::max<long long>(0, elapsed.count());
    // 90061 s is 25 h 1 min 1 s and shows as "01:01:01".
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

bool HeldButtonRule::Sample(DWORD nowTick, bool buttonDown, POINT cursor)
{
    if (!m_bStarted) {
        m_bStarted = true;
        m_dwHoldStart = nowTick;
    }
    if (!buttonDown) {
        m_dwHoldStart = nowTick;
        return false;
    }
    m_ptLastCursor = cursor;
    // Moving more than 15 pixels restarts the hold at the new place. From the initial anchor
    // (0,0), a press at (100,100) on tick 1000 re-anchors there; still held at (105,100) on tick
    // 4000, it gives true.
    if (screen::PointDistance(m_ptAnchor.x, m_ptAnchor.y, m_ptLastCursor.x, m_ptLastCursor.y) > kMoveTolerance) {
        m_ptAnchor = m_ptLastCursor;
        m_dwHoldStart = nowTick;
    }
    return nowTick - m_dwHoldStart >= kHoldMs;
}

}  // namespace app
