/*
 * Decides what the south seat does and moves a table forward by one step. Choose lists the actions
 * the screen offers in a fixed order, Pick takes one of them by index, and Advance applies it to
 * the engine or, when south is not awaited, moves the clock on.
 */
#include "south_policy.h"

#include "site/engine/site_boxes.h"

#include <vector>

namespace site::test {

SiteAction SouthPolicy::Choose(const TableView& view)
{
    using Kind = SiteAction::Kind;
    std::vector<SiteAction> choices;
    if (view.box != BoxKind::kNone) {
        for (BoxButton button : ButtonsOf(view.box))
            choices.push_back(SiteAction{Kind::kPressButton, -1, kNoSuit, button});
    } else if (view.orderUpPanel) {
        choices = {SiteAction{Kind::kPass}, SiteAction{Kind::kOrderUp}, SiteAction{Kind::kOrderUpAlone}};
    } else if (view.nameTrump.shown) {
        if (view.nameTrump.passOffered) choices.push_back(SiteAction{Kind::kPass});
        // The list follows the suit constants, so without a random source the first offered suit
        // from diamonds on is named.
        for (int suit = kDiamonds; suit <= kClubs; ++suit) {
            if (view.nameTrump.offered[suit]) choices.push_back(SiteAction{Kind::kNameSuit, -1, suit});
        }
    } else {
        for (int i = 0; i < static_cast<int>(view.hand.size()); ++i) {
            if (view.hand[i].playable) choices.push_back(SiteAction{Kind::kPlayCard, i});
        }
    }
    if (choices.empty()) return SiteAction{};
    return choices[Pick(static_cast<int>(choices.size()))];
}

int SouthPolicy::Pick(int count)
{
    // Below(count) needs at least one choice, which Choose ensures by returning early on an empty
    // list.
    return m_random ? static_cast<int>(m_random->Below(static_cast<std::uint64_t>(count))) : 0;
}

SiteAction TableDriver::Advance()
{
    if (m_engine.AwaitingSouth()) {
        const SiteAction action = m_policy.Choose(m_engine.View());
        m_engine.Apply(action);
        // Ticks at the unchanged time, as only the branch below moves m_nowMs.
        m_engine.Tick(m_nowMs);
        return action;
    }
    m_nowMs += m_jumpMs;
    m_engine.Tick(m_nowMs);
    return SiteAction{};
}

}  // namespace site::test
