// What a click on the practice table means: a game point and a click kind become a SiteAction.
#pragma once

#include "platform/win_types.h"
#include "site/render/table_view.h"

namespace site {

enum class ClickKind {
    kSingle,  // a press and release
    kDouble,  // the second click of a double click (its first arrives as kSingle before it)
};

// Buttons act on a single click; a playable hand card is played by a double click. The second
// click of a double click anywhere but on a hand card counts as a click, as a browser's page
// takes it, so two quick clicks on a button (or on two buttons in one place) press it twice.
// A box takes every click while it is up. Anything else is kIgnored.
SiteAction ActionAt(const TableView& view, POINT gamePoint, ClickKind kind);

// The hand card whose clickable part holds the game point, playable or not; -1 for none.
int HandCardIndexAt(const TableView& view, POINT gamePoint);

}  // namespace site
