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
    if (kind == ClickKind::kDouble) {
        const int index = view.box == BoxKind::kNone ? HandCardIndexAt(view, gamePoint) : -1;
        const bool playable = index >= 0 && view.hand[static_cast<std::size_t>(index)].playable;
        return playable ? SiteAction::PlayCard(index) : SiteAction{};
    }
    const POINT capturePoint = GameToCapture(gamePoint);
    if (IsOrangeBox(view.box) && PtInRect(kOrangeButton, capturePoint)) {
        return SiteAction::Press(BoxButton::kOrange);
    }
    for (const ButtonSpec& button : ButtonsOf(view)) {
        if (PtInRect(button.rect, capturePoint)) return button.action;
    }
    return SiteAction{};
}

}  // namespace site
