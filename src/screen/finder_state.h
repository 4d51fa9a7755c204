// The working state of the search for the table inside the game window: the snapshot of the game
// window that every searched area is cut from, and the per-channel tolerance of the template
// search. One object, owned by the game screen, replaces what would otherwise be program-wide
// variables, so that its owner decides who may use it.
// Thread rule: not thread-safe; used by one board update at a time, its owner serialises access.
#pragma once

#include "platform/image.h"

namespace screen {

struct FinderState {
    // The game window's snapshot, (width + 1) x (height + 1) of its rectangle; empty while none
    // has been taken, and every area cut from it is then empty too.
    platform::Image windowSnapshot;
    // The per-channel tolerance of the template search, 0 meaning exact; set by a search before
    // it runs and put back to 0 when it returns.
    int matchTolerance = 0;
};

}  // namespace screen
