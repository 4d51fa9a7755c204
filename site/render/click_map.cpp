#include "site/render/click_map.h"

#include "site/render/layout.h"

namespace site {
namespace {

bool IsOrangeBox(BoxKind box) { return box == BoxKind::kOrangeBox || box == BoxKind::kOrangeBoxPale; }

SiteAction HandCardAt(const TableView& view, POINT capturePoint)
{
    for (int index = 0; index < static_cast<int>(view.hand.size()); ++index) {
        if (!PtInRect(HandCardClickRect(view, index), capturePoint)) continue;
        if (!view.hand[static_cast<std::size_t>(index)].playable) break;
        return SiteAction::PlayCard(index);
    }
    return SiteAction{};
}

}  // namespace

SiteAction ActionAt(const TableView& view, POINT gamePoint, ClickKind kind)
{
    const POINT capturePoint = GameToCapture(gamePoint);
    if (kind == ClickKind::kDouble) {
        return view.box == BoxKind::kNone ? HandCardAt(view, capturePoint) : SiteAction{};
    }
    if (IsOrangeBox(view.box) && PtInRect(kOrangeButton, capturePoint)) {
        return SiteAction::Press(BoxButton::kOrange);
    }
    for (const ButtonSpec& button : ButtonsOf(view)) {
        if (PtInRect(button.rect, capturePoint)) return button.action;
    }
    return SiteAction{};
}

}  // namespace site
