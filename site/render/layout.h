// Where everything of the practice table lies. Positions are in capture coordinates: the
// 410 x 390 game area whose pixel (0, 0) is game point (136, 6); the game point (0, 0) lies
// 5 pixels left of and 212 pixels above the table origin.
#pragma once

#include "platform/win_types.h"
#include "site/render/table_view.h"

#include <string_view>
#include <vector>

namespace site {

constexpr POINT kCaptureInGame{136, 6};  // game point of capture pixel (0, 0)
constexpr SIZE kCaptureSize{410, 390};
constexpr POINT kGameInWindowFromOrigin{-5, -212};  // game (0, 0) relative to the table origin
constexpr RECT kTableInGame{0, 0, 570, 410};        // the felt, left border column at game x 0

constexpr POINT GameToCapture(POINT game) { return POINT{game.x - kCaptureInGame.x, game.y - kCaptureInGame.y}; }
// The capture rectangle of the inclusive game ranges left..right and top..bottom.
constexpr RECT CaptureSpanOfGame(int left, int right, int top, int bottom)
{
    return RECT{left - kCaptureInGame.x, top - kCaptureInGame.y, right + 1 - kCaptureInGame.x,
                bottom + 1 - kCaptureInGame.y};
}
constexpr POINT CaptureToGame(POINT capture)
{
    return POINT{capture.x + kCaptureInGame.x, capture.y + kCaptureInGame.y};
}
// The game point under a window point for a table whose origin lies at window point `origin`.
constexpr POINT WindowToGame(POINT window, POINT origin)
{
    return POINT{window.x - origin.x - kGameInWindowFromOrigin.x, window.y - origin.y - kGameInWindowFromOrigin.y};
}
constexpr POINT GameToWindow(POINT game, POINT origin)
{
    return POINT{game.x + origin.x + kGameInWindowFromOrigin.x, game.y + origin.y + kGameInWindowFromOrigin.y};
}

// Top-left corner of a seat's trick slot.
POINT SlotTopLeft(Seat seat);
constexpr int kHandTop = 280;
// Top-left corner of hand card `index` in a layout.
POINT HandCardTopLeft(HandLayout layout, int index);
// The part of hand card `index` that a click can reach (in the fan the next card covers the rest).
RECT HandCardClickRect(const TableView& view, int index);
// Top-left of the trump icon at one of the four places, `rowOffset` (0..2) rows down.
POINT TrumpIconTopLeft(Seat place, int rowOffset);
constexpr RECT kDiscardStrip{158, 202, 177, 204};  // 19 x 2 under the south slot

// A button of a panel or box and what pressing it means.
struct ButtonSpec {
    RECT rect;  // capture coordinates, 22 rows high
    std::string_view label;
    SiteAction action;
    int labelTop = 6;  // first label row inside the button
};

// The bidding panel's buttons (none when no panel is up).
std::vector<ButtonSpec> PanelButtons(const TableView& view);
// The box's buttons. The orange-edged button is not among them: it is drawn and hit apart.
std::vector<ButtonSpec> BoxButtons(BoxKind box);
// The buttons a click can reach: the box's when a box is up, else the bidding panel's.
std::vector<ButtonSpec> ButtonsOf(const TableView& view);

// The orange-edged button, in capture coordinates (it reaches left of the capture).
constexpr RECT kOrangeButton = CaptureSpanOfGame(57, 207, 228, 263);

}  // namespace site
