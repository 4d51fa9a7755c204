/*
 * Checks the exact text of the decision log: one JSON object for each decision or finished game.
 * DecisionJson joins the table as shown, which it reaches through a pointer, with the action
 * chosen, and WriteGameEnd sends its line to the stream given to the log. The lines are compared
 * as text, so the order of keys and the spacing are part of what is tested.
 */
#include "site/engine/decision_log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace site {
namespace {

TEST(DecisionLog, PlayDecisionLine)
{
    TableView shown;
    shown.hand = {{{9, kSpades}, true}, {{14, kHearts}, false}};
    shown.slots[kSouth] = Slot{SlotKind::kBack, {}};
    shown.slots[kWest] = Slot{SlotKind::kFace, {14, kHearts}};
    shown.slots[kEast] = Slot{SlotKind::kGreyed, {}};
    shown.discardStrip = true;
    Decision decision;
    decision.game = 3;
    decision.deal = 7;
    decision.kind = Decision::Kind::kPlay;
    // Points at a local view, which must live until DecisionJson has read it.
    decision.shown = &shown;
    decision.southLastFace = CardFace{10, kDiamonds};
    decision.trump = kHearts;
    decision.upCard = CardFace{10, kDiamonds};
    // The card is given as index 0 of the shown hand; the line names the card itself, rank 9 of
    // suit 3.
    decision.action = SiteAction{SiteAction::Kind::kPlayCard, 0, kNoSuit, BoxButton::kOk};

    // A slot without a face is still written as a card of suit 0: rank 1 for a back, rank 15 for
    // the greyed one. Only an empty slot, here north, becomes null.
    EXPECT_EQ(DecisionJson(decision),
              R"({"type":"decision","game":3,"deal":7,"kind":"play",)"
              R"("hand":[{"rank":9,"suit":3,"playable":true},{"rank":14,"suit":2,"playable":false}],)"
              R"("south":{"rank":1,"suit":0},"east":{"rank":15,"suit":0},"west":{"rank":14,"suit":2},"north":null,)"
              R"("south_last_face":{"rank":10,"suit":1},"trump":2,"up_card":{"rank":10,"suit":1},)"
              R"("offered":[],"pass_offered":false,"action":{"card":{"rank":9,"suit":3}}})");
}

TEST(DecisionLog, BiddingActionsAndPanels)
{
    TableView orderUp;
    // Rows with this panel expect pass_offered to be true, while the play line above, with no
    // panel shown, has it false.
    orderUp.orderUpPanel = true;
    orderUp.slots[kSouth] = Slot{SlotKind::kFace, {12, kClubs}};
    TableView nameTrump;
    nameTrump.nameTrump.shown = true;
    nameTrump.nameTrump.offered[kDiamonds] = true;
    nameTrump.nameTrump.offered[kSpades] = true;
    nameTrump.nameTrump.offered[kClubs] = true;
    nameTrump.nameTrump.passOffered = false;

    struct Case {
        Decision::Kind kind;
        const TableView* shown;
        SiteAction action;
        const char* tail;  // from "offered" to the end
    };
    // clang-format off
    const Case cases[] = {
        {Decision::Kind::kOrderUp, &orderUp, {SiteAction::Kind::kOrderUp}, R"("offered":[],"pass_offered":true,"action":{"order_up":true}})"},
        {Decision::Kind::kOrderUp, &orderUp, {SiteAction::Kind::kOrderUpAlone}, R"("offered":[],"pass_offered":true,"action":{"order_up":true,"alone":true}})"},
        {Decision::Kind::kOrderUp, &orderUp, {SiteAction::Kind::kPass}, R"("offered":[],"pass_offered":true,"action":{"pass":true}})"},
        {Decision::Kind::kNameTrump, &nameTrump, {SiteAction::Kind::kNameSuit, -1, kSpades}, R"("offered":[1,3,4],"pass_offered":false,"action":{"suit":3}})"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Decision decision;
        decision.kind = c.kind;
        decision.shown = c.shown;
        decision.action = c.action;
        const std::string line = DecisionJson(decision);
        const std::string tail = c.tail;
        // Without this, a line shorter than the tail would make the unsigned difference wrap and
        // substr throw.
        ASSERT_GE(line.size(), tail.size());
        EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
        // southLastFace is left unset in these rows and must come out as null, not as a card.
        EXPECT_NE(line.find(R"("south_last_face":null)"), std::string::npos);
    }
    Decision decision;
    decision.kind = Decision::Kind::kNameTrump;
    decision.shown = &nameTrump;
    EXPECT_NE(DecisionJson(decision).find(R"("kind":"name_trump")"), std::string::npos);
}

TEST(DecisionLog, GameEndLinesAndTheStream)
{
    std::ostringstream out;
    DecisionLog log(&out);
    log.WriteGameEnd(2, 10, 6, true);
    log.WriteGameEnd(3, 8, 11, false);
    EXPECT_EQ(out.str(),
              "{\"type\":\"game_end\",\"game\":2,\"ns\":10,\"ew\":6,\"won\":true}\n"
              "{\"type\":\"game_end\",\"game\":3,\"ns\":8,\"ew\":11,\"won\":false}\n");

    DecisionLog silent(nullptr);
    silent.WriteGameEnd(1, 10, 0, true);  // writes nowhere, and does not fail
}

}  // namespace
}  // namespace site
