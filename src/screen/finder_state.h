// The working state of the search for the table inside the game window: the snapshot of the game
// window that every searched area is cut from, and the per-channel tolerance of the template
// search. One object, owned by the game screen, replaces what would otherwise be program-wide
// variables, so that its owner decides who may use it.
// Thread rule: not thread-safe; used by one board update at a time, its owner serialises access.
#pragma once

#include "platform/image.h"
#include "platform/win_types.h"

namespace screen {

struct FinderState {
    // The game window's snapshot: the part of the window, right and bottom edges included, that
    // the update may search; empty while none has been taken, and every area cut from it is then
    // empty too. Pixels of an area outside it read as black.
    platform::Image windowSnapshot;
    // The window point shown by the snapshot's top-left pixel; (0, 0) for a snapshot of the whole
    // window.
    POINT snapshotOrigin;
    // The per-channel tolerance of the template search, 0 meaning exact; set by a search before
    // it runs and put back to 0 when it returns.
    int matchTolerance = 0;
};

}  // namespace screen
