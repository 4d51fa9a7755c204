/*
 * Holds the places of buttons, cards and trump icons, so that drawing and click test can share the
 * same rectangles. ButtonsOf picks the buttons a view has: those of the box if one is up, else
 * those of the bidding panel. Each button carries its rectangle, label and action together, so a
 * click that hits the rectangle yields the action directly.
 */
#include "site/render/layout.h"

#include "site/render/canvas.h"
#include "site/render/card_art.h"

namespace site {
namespace {

constexpr int kButtonHeight = 22;

// Both ends are inclusive: 140 to 180 from row 226 is 41 pixels wide and covers rows 226 to 247.
RECT ButtonAt(int left, int right, int top) { return Span(left, right, top, top + kButtonHeight - 1); }

std::vector<ButtonSpec> NameTrumpButtons(const NameTrumpPanel& panel)
{
    constexpr int kTop = 45;
    struct SuitButton {
        int suit;
        int left;
        int right;
        std::string_view label;
    };
    constexpr SuitButton kSuitButtons[] = {
        {kDiamonds, -80, -13, "Diamonds"},
        {kHearts, -8, 38, "Hearts"},
        {kSpades, 43, 95, "Spades"},
        {kClubs, 100, 146, "Clubs"},
    };
    std::vector<ButtonSpec> buttons;
    for (const SuitButton& button : kSuitButtons) {
        // The places are fixed, so a suit that is not offered leaves a gap and the others stay
        // put.
        if (panel.offered[button.suit]) {
            buttons.push_back(
                {ButtonAt(button.left, button.right, kTop), button.label, SiteAction::NameSuit(button.suit)});
        }
    }
    if (panel.passOffered)
        buttons.push_back({ButtonAt(231, 265, kTop), "Pass", SiteAction::Of(SiteAction::Kind::kPass)});
    return buttons;
}

}  // namespace

std::vector<ButtonSpec> BoxButtons(BoxKind box)
{
    switch (box) {
    case BoxKind::kGameEndWon:
    case BoxKind::kGameEndLost: return {{ButtonAt(140, 180, 226), "OK", SiteAction::Press(BoxButton::kOk)}};
    case BoxKind::kJoinRequest:
        return {{ButtonAt(140, 180, 210), "Yes", SiteAction::Press(BoxButton::kYes)},
                {ButtonAt(190, 230, 210), "No", SiteAction::Press(BoxButton::kNo)}};
    case BoxKind::kEmptySeat:
        return {{ButtonAt(100, 183, 241), "Wait for Player", SiteAction::Press(BoxButton::kWaitForPlayer)},
                {ButtonAt(187, 321, 241), "Use Computer Players", SiteAction::Press(BoxButton::kUseComputerPlayers)}};
    case BoxKind::kOkOverTable: return {{ButtonAt(140, 180, 301), "OK", SiteAction::Press(BoxButton::kOk)}};
    case BoxKind::kPlayAgain:
        return {{ButtonAt(140, 202, 200), "Play Again", SiteAction::Press(BoxButton::kPlayAgain)}};
    case BoxKind::kNoBox: return {{ButtonAt(90, 130, 140), "No", SiteAction::Press(BoxButton::kNo)}};
    case BoxKind::kFixedOk: return {{ButtonAt(242, 282, 262), "Close", SiteAction::Press(BoxButton::kClose)}};
    case BoxKind::kFixedOk2: return {{ButtonAt(249, 289, 262), "Close", SiteAction::Press(BoxButton::kClose)}};
    case BoxKind::kYesBox: return {{ButtonAt(223, 263, 244), "Yes", SiteAction::Press(BoxButton::kYes)}};
    case BoxKind::kPlayAgainFixed:
        return {{ButtonAt(10, 72, 206), "Play Again", SiteAction::Press(BoxButton::kPlayAgain)}};
    case BoxKind::kStartGame:
        return {{ButtonAt(150, 221, 250), "Start Game", SiteAction::Press(BoxButton::kStartGame)}};
    case BoxKind::kOkOrYes:
    // Only OK is listed, though the engine takes Yes as well for these two kinds.
    case BoxKind::kOkOrYesYesVariant: return {{ButtonAt(280, 320, 258), "OK", SiteAction::Press(BoxButton::kOk)}};
    case BoxKind::kNone:
    case BoxKind::kNotice:
    // The orange boxes do have a button, but drawing and click test take it from kOrangeButton.
    case BoxKind::kOrangeBox:
    case BoxKind::kOrangeBoxPale:
    case BoxKind::kOtherScreen: return {};
    }
    return {};
}

POINT SlotTopLeft(Seat seat)
{
    switch (seat) {
    case kSouth: return POINT{150, 170};
    case kWest: return POINT{17, 110};
    case kNorth: return POINT{150, 48};
    case kEast: return POINT{283, 110};
    }
    return POINT{};
}

POINT HandCardTopLeft(HandLayout layout, int index)
{
    // A fan leaves 14 columns of a covered card in sight, enough for the rank glyph, which starts
    // at column 3 and is at most 7 wide. Index 2 starts at 68 in a fan and at 100 otherwise.
    const int spacing = layout == HandLayout::kFan ? 14 : 30;
    return POINT{40 + spacing * index, kHandTop};
}

RECT HandCardClickRect(const TableView& view, int index)
{
    const POINT topLeft = HandCardTopLeft(view.handLayout, index);
    const bool covered = index + 1 < static_cast<int>(view.hand.size());
    const POINT next = HandCardTopLeft(view.handLayout, index + 1);
    // A card is clickable only up to the next card's left edge. In a fan, card 0 of several takes
    // columns 40 to 53 and the last card its full 24. At a spacing of 30 the next card starts
    // beyond the edge, so each keeps its 24 and the six columns between two cards belong to
    // neither.
    const int right = covered && next.x < topLeft.x + kCardWidth ? next.x : topLeft.x + kCardWidth;
    return RECT{topLeft.x, topLeft.y, right, topLeft.y + kCardHeight};
}

POINT TrumpIconTopLeft(Seat place, int rowOffset)
{
    // Before the row offset, each icon sits 106 to the right of and 22 below its seat's slot: east
    // has 283 + 106 = 389 and 110 + 22 = 132.
    switch (place) {
    case kEast: return POINT{389, 132 + rowOffset};
    case kSouth: return POINT{256, 192 + rowOffset};
    case kWest: return POINT{123, 132 + rowOffset};
    case kNorth: return POINT{256, 70 + rowOffset};
    }
    return POINT{};
}

std::vector<ButtonSpec> ButtonsOf(const TableView& view)
{
    return view.box != BoxKind::kNone ? BoxButtons(view.box) : PanelButtons(view);
}

std::vector<ButtonSpec> PanelButtons(const TableView& view)
{
    // The order-up panel wins if both panels are set.
    if (view.orderUpPanel) {
        // "Order it up" sits one row lower than the same words on its neighbour, so that the
        // order-up panel's picture, cut from the neighbour, is found there first.
        return {{ButtonAt(50, 113, 86), "Order it up", SiteAction::Of(SiteAction::Kind::kOrderUp), 7},
                {ButtonAt(116, 216, 86), "Order it up alone", SiteAction::Of(SiteAction::Kind::kOrderUpAlone)},
                {ButtonAt(220, 254, 86), "Pass", SiteAction::Of(SiteAction::Kind::kPass)}};
    }
    if (view.nameTrump.shown) return NameTrumpButtons(view.nameTrump);
    return {};
}

}  // namespace site
