// Game points the program clicks, and what the table makes of them.
#include "site/render/click_map.h"
#include "site/render/ignored_click_json.h"
#include "site/render/layout.h"

#include <gtest/gtest.h>

#include <string>

namespace site {
namespace {

using Kind = SiteAction::Kind;

TableView WithBox(BoxKind box)
{
    TableView view;
    view.box = box;
    return view;
}

TEST(ClickMap, EveryBoxButtonActsAtTheGamePointThatAnswersIt)
{
    struct Case {
        BoxKind box;
        POINT game;
        SiteAction expected;
    };
    // The ignored points of kNotice and kOtherScreen press OK in kGameEndWon and kOkOverTable, so
    // a button must answer only in a box that has it. For kFixedOk, x 398 and 399 hit while 377
    // and 419 miss, which keeps its button within 378 to 418.
    const Case cases[] = {
        {BoxKind::kGameEndWon, {291, 241}, SiteAction::Press(BoxButton::kOk)},
        {BoxKind::kGameEndLost, {291, 241}, SiteAction::Press(BoxButton::kOk)},
        {BoxKind::kJoinRequest, {286, 226}, SiteAction::Press(BoxButton::kYes)},
        {BoxKind::kJoinRequest, {336, 226}, SiteAction::Press(BoxButton::kNo)},
        {BoxKind::kEmptySeat, {436, 256}, SiteAction::Press(BoxButton::kUseComputerPlayers)},
        {BoxKind::kEmptySeat, {293, 256}, SiteAction::Press(BoxButton::kWaitForPlayer)},
        {BoxKind::kOkOverTable, {286, 311}, SiteAction::Press(BoxButton::kOk)},
        {BoxKind::kPlayAgain, {291, 214}, SiteAction::Press(BoxButton::kPlayAgain)},
        {BoxKind::kNoBox, {236, 154}, SiteAction::Press(BoxButton::kNo)},
        {BoxKind::kFixedOk, {399, 279}, SiteAction::Press(BoxButton::kClose)},
        {BoxKind::kFixedOk2, {406, 279}, SiteAction::Press(BoxButton::kClose)},
        {BoxKind::kYesBox, {381, 261}, SiteAction::Press(BoxButton::kYes)},
        {BoxKind::kPlayAgainFixed, {152, 221}, SiteAction::Press(BoxButton::kPlayAgain)},
        {BoxKind::kStartGame, {296, 264}, SiteAction::Press(BoxButton::kStartGame)},
        {BoxKind::kOkOrYes, {431, 273}, SiteAction::Press(BoxButton::kOk)},
        {BoxKind::kOkOrYesYesVariant, {431, 273}, SiteAction::Press(BoxButton::kOk)},
        // Off every button: ignored, also where a table card or panel button would be.
        {BoxKind::kGameEndWon, {200, 200}, SiteAction{}},
        {BoxKind::kNotice, {291, 241}, SiteAction{}},
        {BoxKind::kOtherScreen, {286, 311}, SiteAction{}},
        {BoxKind::kFixedOk, {398, 279}, SiteAction::Press(BoxButton::kClose)},
        {BoxKind::kFixedOk, {377, 279}, SiteAction{}},
        {BoxKind::kFixedOk, {419, 279}, SiteAction{}},
    };
    // The second click of a quick pair acts as a click too, as a browser's page takes it.
    for (const ClickKind kind : {ClickKind::kSingle, ClickKind::kDouble}) {
        for (const Case& test : cases) {
            EXPECT_EQ(ActionAt(WithBox(test.box), test.game, kind), test.expected)
                << "box " << static_cast<int>(test.box) << " at (" << test.game.x << ", " << test.game.y << ")";
        }
    }
}

TEST(ClickMap, OrangeButtonTakesEveryPointOfItsClickArea)
{
    for (const BoxKind box : {BoxKind::kOrangeBox, BoxKind::kOrangeBoxPale}) {
        // The steps give x 71, 108, 145 and 182 and y 234, 247 and 260: twelve points that include
        // all four corners of the area.
        for (int x = 71; x <= 182; x += 37) {
            for (int y = 234; y <= 260; y += 13) {
                EXPECT_EQ(ActionAt(WithBox(box), POINT{x, y}, ClickKind::kSingle),
                          SiteAction::Press(BoxButton::kOrange));
            }
        }
        // One column left of the orange edge, which starts at game x 57.
        EXPECT_EQ(ActionAt(WithBox(box), POINT{56, 240}, ClickKind::kSingle), SiteAction{});
        // The same area does nothing without a box, so the button belongs to the box and not to
        // the table.
        EXPECT_EQ(ActionAt(WithBox(BoxKind::kNone), POINT{100, 240}, ClickKind::kSingle), SiteAction{});
    }
}

TEST(ClickMap, BiddingPanelButtonsActAtTheirClickPoints)
{
    TableView orderUp;
    orderUp.orderUpPanel = true;
    TableView nameTrump;
    // passOffered keeps its default here, and the pass case below needs that default to be true.
    nameTrump.nameTrump.shown = true;
    for (int suit = kDiamonds; suit <= kClubs; ++suit) nameTrump.nameTrump.offered[suit] = true;
    // Copied after the suits are set, so it differs from nameTrump only in the two choices
    // withdrawn below.
    TableView stuck = nameTrump;
    stuck.nameTrump.passOffered = false;
    stuck.nameTrump.offered[kClubs] = false;

    struct Case {
        // A reference, so the three views above must outlive the cases and must not change once
        // the table is built.
        const TableView& view;
        POINT game;
        SiteAction expected;
    };
    // The points of pass and clubs act in nameTrump and do nothing in stuck, so a choice that is
    // not offered leaves no live area behind. Spades keeps its place when its neighbour is gone.
    const Case cases[] = {
        {orderUp, {196, 101}, SiteAction::Of(Kind::kOrderUp)},
        {orderUp, {300, 101}, SiteAction::Of(Kind::kOrderUpAlone)},
        {orderUp, {363, 101}, SiteAction::Of(Kind::kPass)},
        {orderUp, {251, 101}, SiteAction{}},  // between two buttons
        {nameTrump, {372, 60}, SiteAction::Of(Kind::kPass)},
        {nameTrump, {241, 60}, SiteAction::NameSuit(kClubs)},
        {nameTrump, {184, 60}, SiteAction::NameSuit(kSpades)},
        {nameTrump, {133, 60}, SiteAction::NameSuit(kHearts)},
        {nameTrump, {61, 60}, SiteAction::NameSuit(kDiamonds)},
        {nameTrump, {300, 60}, SiteAction{}},  // over the north slot
        {stuck, {372, 60}, SiteAction{}},
        {stuck, {241, 60}, SiteAction{}},
        {stuck, {184, 60}, SiteAction::NameSuit(kSpades)},
    };
    // Panel buttons answer both kinds of click, unlike hand cards, which are played only by a
    // double click.
    for (const ClickKind kind : {ClickKind::kSingle, ClickKind::kDouble}) {
        for (const Case& test : cases) {
            EXPECT_EQ(ActionAt(test.view, test.game, kind), test.expected)
                << "(" << test.game.x << ", " << test.game.y << ")";
        }
    }
}

// The program double-clicks a hand card at its recognised corner + (4, 4), as a game point.
TEST(ClickMap, DoubleClickOnAPlayableHandCardPlaysIt)
{
    for (const HandLayout layout : {HandLayout::kSpread, HandLayout::kFan}) {
        TableView view;
        view.handLayout = layout;
        // The card at index 2 is the one unplayable card, with playable ones on both sides, so a
        // click that slipped to a neighbour would play something and be noticed.
        for (int index = 0; index < 6; ++index) view.hand.push_back(HandCard{CardFace{9 + index, kSpades}, index != 2});
        for (int index = 0; index < 6; ++index) {
            // The layout gives corners in capture coordinates, while ActionAt and HandCardIndexAt
            // take game points.
            const POINT corner = CaptureToGame(HandCardTopLeft(layout, index));
            const POINT click{corner.x + 4, corner.y + 4};
            EXPECT_EQ(ActionAt(view, click, ClickKind::kDouble),
                      index == 2 ? SiteAction{} : SiteAction::PlayCard(index))
                << "card " << index;
            // A single click does nothing even on a playable card.
            EXPECT_EQ(ActionAt(view, click, ClickKind::kSingle), SiteAction{}) << "card " << index;
            // The index is reported for the unplayable card too: this function tells what lies
            // under the point, not whether it can be played.
            EXPECT_EQ(HandCardIndexAt(view, click), index);
            // The visible strip of a fanned card ends where the next card starts.
            const POINT lastVisible{corner.x + (layout == HandLayout::kFan && index < 5 ? 13 : 23), corner.y + 29};
            // A fanned card with another after it is probed at column offset 13, the last fanned
            // card and spread cards at 23. A hit area too wide in the fan would give the next
            // card's click to this one, and one too narrow would lose it.
            EXPECT_EQ(ActionAt(view, lastVisible, ClickKind::kDouble),
                      index == 2 ? SiteAction{} : SiteAction::PlayCard(index));
        }
        // Row offset 30 is the first row below the cards, as offset 29 still hit above. The row
        // must miss for every card, hence the -1.
        const POINT belowHand = CaptureToGame(POINT{45, kHandTop + 30});
        EXPECT_EQ(ActionAt(view, belowHand, ClickKind::kDouble), SiteAction{});
        EXPECT_EQ(HandCardIndexAt(view, belowHand), -1);
    }
}

// The log line of an ignored click names the hand card under it, so that the first half of a
// double click on a card can be told from a stray click.
TEST(ClickMap, AnIgnoredClickIsLoggedWithTheHandCardUnderIt)
{
    TableView view;
    view.handLayout = HandLayout::kFan;
    // Only the card at index 1, the one clicked below, is unplayable, and the log must still name
    // it.
    for (int index = 0; index < 5; ++index) view.hand.push_back(HandCard{CardFace{9 + index, kClubs}, index != 1});
    const POINT corner = CaptureToGame(HandCardTopLeft(HandLayout::kFan, 1));
    const POINT onCard{corner.x + 4, corner.y + 4};
    // The whole line is compared, so the order of the fields counts as well. The card at index 1
    // has rank 9 + 1 = 10 and clubs is suit 4.
    EXPECT_EQ(IgnoredClickJson(2, 3, view, onCard, ClickKind::kSingle),
              R"({"type":"ignored_click","game":2,"deal":3,"click":"single","x":)" + std::to_string(onCard.x) +
                  R"(,"y":)" + std::to_string(onCard.y) + R"(,"hand_card":{"rank":10,"suit":4}})");
    const POINT belowHand = CaptureToGame(POINT{45, kHandTop + 30});
    // From here on only a fragment is looked for, so these checks do not depend on the other
    // fields.
    EXPECT_NE(IgnoredClickJson(1, 1, view, belowHand, ClickKind::kDouble).find(R"("click":"double")"),
              std::string::npos);
    EXPECT_NE(IgnoredClickJson(1, 1, view, belowHand, ClickKind::kSingle).find(R"("hand_card":null)"),
              std::string::npos);
    // With a box open the hand cannot be clicked, so the same point that named a card above now
    // logs null.
    view.box = BoxKind::kNotice;
    EXPECT_NE(IgnoredClickJson(1, 1, view, onCard, ClickKind::kSingle).find(R"("hand_card":null)"), std::string::npos);
}

TEST(ClickMap, BoxesAndPanelsTakeNoCardPlays)
{
    TableView view;
    // A playable card, so that without the box the double click would play it and only the box can
    // be what stops it.
    view.hand.push_back(HandCard{CardFace{9, kHearts}, true});
    const POINT corner = CaptureToGame(HandCardTopLeft(HandLayout::kSpread, 0));
    view.box = BoxKind::kNotice;
    EXPECT_EQ(ActionAt(view, POINT{corner.x + 4, corner.y + 4}, ClickKind::kDouble), SiteAction{});
    // This box has a button, but not at this point: the click must neither press it nor reach the
    // card below.
    view.box = BoxKind::kOkOverTable;
    EXPECT_EQ(ActionAt(view, POINT{corner.x + 4, corner.y + 4}, ClickKind::kDouble), SiteAction{});
}

// The window point of a game point follows the table origin: game (0, 0) lies 5 left of and
// 212 above it.
TEST(ClickMap, WindowAndGamePointsConvertThroughTheOrigin)
{
    // The zero origin gives negative window points, which must convert without clamping. The last
    // origin puts the top of the game area at window row 212 - 212 = 0.
    const POINT origins[] = {{200, 300}, {0, 0}, {731, 212}};
    for (const POINT origin : origins) {
        EXPECT_EQ(WindowToGame(POINT{origin.x - 5, origin.y - 212}, origin), (POINT{0, 0}));
        // Window = game + origin - (5, 212), so (136, 6) becomes origin + (131, -206).
        EXPECT_EQ(GameToWindow(POINT{136, 6}, origin), (POINT{origin.x + 131, origin.y - 206}));
        // The round trip must return the same point for every origin, which catches an offset
        // changed in only one of the two functions.
        EXPECT_EQ(WindowToGame(GameToWindow(POINT{291, 241}, origin), origin), (POINT{291, 241}));
    }
}

}  // namespace
}  // namespace site
