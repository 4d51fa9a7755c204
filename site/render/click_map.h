// What a click on the practice table means: a game point and a click kind become a SiteAction.
#pragma once

#include "platform/win_types.h"
#include "site/render/table_view.h"

namespace site {

enum class ClickKind {
    kSingle,  // a press and release
    kDouble,  // the second click of a double click (its first arrives as kSingle before it)
};

// Buttons act on a single click; a playable hand card is played by a double click. A box takes
// every click while it is up. Anything else is kIgnored.
SiteAction ActionAt(const TableView& view, POINT gamePoint, ClickKind kind);

// The hand card whose clickable part holds the game point, playable or not; -1 for none.
int HandCardIndexAt(const TableView& view, POINT gamePoint);

}  // namespace site
