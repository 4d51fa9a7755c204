// The working state of the game-window finder and the table locator. One object, owned by the
// game screen, holds what would otherwise be program-wide variables: the snapshot and tolerance
// of the template search, and the finder's memory between two board updates.
// Thread rule: not thread-safe; the owning game screen serialises every use.
#pragma once

#include "platform/win_types.h"
#include "screen/finder_state.h"

namespace screen {

// What the finder and the locator remember from one board update to the next.
struct LocatorState {
    // The accepted game window: set when the table's origin point on the screen was seen to
    // belong to the window in which the table was found; kNoWindow while none.
    HWND cachedGameWnd = kNoWindow;
    // A browser zoom reset is due (armed by every change of game window).
    bool zoomResetPending = false;
    // Phase of the last search: 1 to 6 the rotating areas, 7 around the last hit; 0 before any.
    int searchPhase = 0;
    // Centre of the last anchor picture found, window-relative.
    POINT lastHit;
    // The game window at the previous search.
    HWND lastWnd = kNoWindow;
    // Tick count in milliseconds at the last change of game window.
    DWORD windowChangeTick = 0;
    // The game window's outer rectangle at the previous search.
    RECT lastWindow;
    // The previous search found the origin, and neither the game window nor its size has changed.
    bool originFound = false;
};

// The whole working state.
struct FinderWorkingState {
    FinderState search;
    LocatorState locator;
};

}  // namespace screen
