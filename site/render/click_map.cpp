/*
 * Turns a game point into an action by converting it to capture coordinates and testing it against
 * the layout's rectangles, first the hand cards, then the buttons.
 */
#include "site/render/click_map.h"

#include "site/render/layout.h"

namespace site {
namespace {

bool IsOrangeBox(BoxKind box) { return box == BoxKind::kOrangeBox || box == BoxKind::kOrangeBoxPale; }

}  // namespace

int HandCardIndexAt(const TableView& view, POINT gamePoint)
{
    const POINT capturePoint = GameToCapture(gamePoint);
    for (int index = 0; index < static_cast<int>(view.hand.size()); ++index) {
        if (PtInRect(HandCardClickRect(view, index), capturePoint)) return index;
    }
    return -1;
}

SiteAction ActionAt(const TableView& view, POINT gamePoint, ClickKind kind)
{
    const int card = view.box == BoxKind::kNone ? HandCardIndexAt(view, gamePoint) : -1;
    // A double click on an unplayable card ends here as ignored; a single click on a card goes on
    // to the buttons.
    if (kind == ClickKind::kDouble && card >= 0) {
        return view.hand[static_cast<std::size_t>(card)].playable ? SiteAction::PlayCard(card) : SiteAction{};
    }
    const POINT capturePoint = GameToCapture(gamePoint);
    // Tested apart, as the layout lists no button for the orange boxes.
    if (IsOrangeBox(view.box) && PtInRect(kOrangeButton, capturePoint)) {
        return SiteAction::Press(BoxButton::kOrange);
    }
    for (const ButtonSpec& button : ButtonsOf(view)) {
        if (PtInRect(button.rect, capturePoint)) return button.action;
    }
    return SiteAction{};
}

}  // namespace site
