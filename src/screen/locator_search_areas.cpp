/*
 * Steps a search phase number and turns it into a rectangle, so that a miss moves on to another
 * area and a success stays near the last hit.
 */
#include "screen/locator_search_areas.h"

namespace screen {

namespace {

constexpr int kStripHalfWidth = 30;
constexpr int kTrackingHalfWidth = 25;

}  // namespace

int NextSearchPhase(int lastPhase, bool originFound)
{
    if (originFound) return kTrackingSearchPhase;
    const int next = lastPhase + 1;
    // Phase 0 gives 1; 6 would give 7, the tracking phase, so it wraps to 1, as 7 does after a
    // loss.
    return next >= kTrackingSearchPhase ? kFirstSearchPhase : next;
}

RECT SearchArea(int phase, SIZE windowSize, POINT lastHit)
{
    const int width = windowSize.cx;
    const int height = windowSize.cy;
    const int midX = width / 2;
    const int midY = height / 2;
    switch (phase) {
    case 1: return RECT{0, 0, midX, midY};
    case 2: return RECT{midX, 0, width, midY};
    case 3: return RECT{0, midY, midX, height};
    case 4: return RECT{midX, midY, width, height};
    // The strip straddles the seam between the quarters, where a picture would be cut in two: 370
    // to 430 in a window 800 wide.
    case 5: return RECT{midX - kStripHalfWidth, 0, midX + kStripHalfWidth, height};
    case 6: return RECT{0, midY - kStripHalfWidth, width, midY + kStripHalfWidth};
    default:
        return RECT{lastHit.x - kTrackingHalfWidth, lastHit.y - kTrackingHalfWidth, lastHit.x + kTrackingHalfWidth,
                    lastHit.y + kTrackingHalfWidth};
    }
}

}  // namespace screen
