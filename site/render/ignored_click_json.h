// The log line of a click that the table did not take, written beside the decision log's lines:
//   {"type":"ignored_click","game":1,"deal":2,"click":"single","x":180,"y":290,
//    "hand_card":{"rank":9,"suit":3}}
// x and y are the game point of the release; "click" is "single" or "double"; "hand_card" is the
// hand card under the point (playable or not), null when the point is on none or a box is up.
// That lets a reader tell the first half of a double click on a card from a stray click.
#pragma once

#include "platform/win_types.h"
#include "site/render/click_map.h"
#include "site/render/table_view.h"

#include <string>

namespace site {

// Without the line break.
std::string IgnoredClickJson(int game, int deal, const TableView& shown, POINT gamePoint, ClickKind kind);

}  // namespace site
