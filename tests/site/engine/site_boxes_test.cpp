/*
 * Checks which message box is up and what brings the next one. An occasion (a deal, a trick or a
 * game end) may raise a box, and Press or TimeOut then closes it or leads on to another in a
 * chain. At most one box is up at a time. Callers pass in the random generator, so a fixed seed
 * gives a fixed sequence.
 */
#include "site/engine/site_boxes.h"

#include <gtest/gtest.h>

#include <set>

namespace site {
namespace {

// The two ends of the rate scale. At 1000 AfterDeal raises a box each time, but AfterTrick still
// does so for only about one trick in five.
constexpr int kAlways = 1000;
constexpr int kNever = 0;

// Presses the only (or first) button of whatever box is up.
void PressFirst(SiteBoxes& boxes, SplitMix64& random)
{
    // The box must have a button, since front() on an empty list is undefined. A failed ASSERT
    // here leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(boxes.Press(ButtonsOf(boxes.Current()).front(), random));
}

TEST(SiteBoxes, EveryBoxButTheSelfClosingOnesHasAButton)
{
    for (BoxKind box : {BoxKind::kGameEndWon, BoxKind::kGameEndLost, BoxKind::kOrangeBox, BoxKind::kJoinRequest,
                        BoxKind::kEmptySeat, BoxKind::kOkOverTable, BoxKind::kPlayAgain, BoxKind::kNoBox,
                        BoxKind::kFixedOk, BoxKind::kFixedOk2, BoxKind::kYesBox, BoxKind::kPlayAgainFixed,
                        BoxKind::kStartGame, BoxKind::kOkOrYes, BoxKind::kOkOrYesYesVariant, BoxKind::kOrangeBoxPale}) {
        EXPECT_FALSE(ButtonsOf(box).empty()) << static_cast<int>(box);
        EXPECT_FALSE(ClosesByItself(box));
    }
    // Having no button and closing by itself go together: a box with neither way out would stay up
    // for good.
    for (BoxKind box : {BoxKind::kNotice, BoxKind::kOtherScreen}) {
        EXPECT_TRUE(ButtonsOf(box).empty());
        EXPECT_TRUE(ClosesByItself(box));
    }
}

TEST(SiteBoxes, GameEndLeadsToPlayAgainThenBackToTheTable)
{
    SiteBoxes boxes(kNever);
    SplitMix64 random(1);
    std::set<BoxKind> playAgainForms;
    // Eight game ends on the same object give both forms of the Play Again box a chance to turn
    // up. The zero rate does not hold back the game-end boxes, but nothing follows Play Again.
    for (bool won : {true, false, true, false, true, false, true, false}) {
        boxes.AtGameEnd(won);
        EXPECT_EQ(boxes.Current(), won ? BoxKind::kGameEndWon : BoxKind::kGameEndLost);
        EXPECT_FALSE(boxes.Press(BoxButton::kPlayAgain, random)) << "not a button of this box";
        // A timeout must not close a box that has a button; the OK press below succeeds only if
        // the game-end box is still up.
        boxes.TimeOut();
        ASSERT_TRUE(boxes.Press(BoxButton::kOk, random));
        playAgainForms.insert(boxes.Current());
        ASSERT_TRUE(boxes.Press(BoxButton::kPlayAgain, random));
        EXPECT_FALSE(boxes.IsUp());
    }
    EXPECT_EQ(playAgainForms, (std::set<BoxKind>{BoxKind::kPlayAgain, BoxKind::kPlayAgainFixed}));
}

// Follows the chain after Play Again, answering each box with the given button when it offers it.
struct ChainStep {
    BoxKind box;
    BoxButton answer;
};

TEST(SiteBoxes, BetweenGamesAJoinRequestOrAnEmptySeatLeadsToStartGame)
{
    struct Case {
        const char* what;
        // The same refusal has two outcomes. A join request straight after Play Again leads to
        // Start Game when refused, but one that came from waiting at an empty seat leads back to
        // the empty seat.
        std::vector<ChainStep> steps;  // from the first box after Play Again
    };
    // clang-format off
    const Case cases[] = {
        {"join accepted", {{BoxKind::kJoinRequest, BoxButton::kYes}, {BoxKind::kStartGame, BoxButton::kStartGame}}},
        {"join refused", {{BoxKind::kJoinRequest, BoxButton::kNo}, {BoxKind::kStartGame, BoxButton::kStartGame}}},
        {"computer players", {{BoxKind::kEmptySeat, BoxButton::kUseComputerPlayers}, {BoxKind::kStartGame, BoxButton::kStartGame}}},
        {"wait, the player comes and is let in",
         {{BoxKind::kEmptySeat, BoxButton::kWaitForPlayer}, {BoxKind::kJoinRequest, BoxButton::kYes}, {BoxKind::kStartGame, BoxButton::kStartGame}}},
        {"wait, the player is turned away: the seat is empty again",
         {{BoxKind::kEmptySeat, BoxButton::kWaitForPlayer}, {BoxKind::kJoinRequest, BoxButton::kNo},
          {BoxKind::kEmptySeat, BoxButton::kUseComputerPlayers}, {BoxKind::kStartGame, BoxButton::kStartGame}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Find a seed whose Play Again brings the wanted first box.
        bool reached = false;
        for (std::uint64_t seed = 1; seed < 50 && !reached; ++seed) {
            SiteBoxes boxes(kAlways);
            SplitMix64 random(seed);
            boxes.AtGameEnd(true);
            // The first press answers the game-end box, the second Play Again.
            PressFirst(boxes, random);
            PressFirst(boxes, random);
            // This seed brought a different box or none, so the next one is tried.
            if (boxes.Current() != c.steps.front().box) continue;
            reached = true;
            for (const ChainStep& step : c.steps) {
                ASSERT_EQ(boxes.Current(), step.box);
                ASSERT_TRUE(boxes.Press(step.answer, random));
            }
            EXPECT_FALSE(boxes.IsUp());
        }
        // Without this a case whose first box never came up would pass without checking a step.
        EXPECT_TRUE(reached);
    }
}

TEST(SiteBoxes, InterludesComeFromABagSoEachShowsOncePerRound)
{
    SiteBoxes boxes(kAlways);
    SplitMix64 random(5);
    std::multiset<BoxKind> shown;
    // There are ten kinds of interlude, so twenty deals make two full rounds and each kind must
    // appear exactly twice.
    for (int i = 0; i < 20; ++i) {
        boxes.AfterDeal(random);
        ASSERT_TRUE(boxes.IsUp());
        shown.insert(boxes.Current());
        // Each box is closed in its own way before the next deal, because a box still up would
        // keep the next one from showing.
        if (ClosesByItself(boxes.Current())) {
            boxes.TimeOut();
        } else {
            PressFirst(boxes, random);
        }
        ASSERT_FALSE(boxes.IsUp());
    }
    for (BoxKind box : {BoxKind::kNotice, BoxKind::kOrangeBox, BoxKind::kNoBox, BoxKind::kFixedOk, BoxKind::kFixedOk2,
                        BoxKind::kOtherScreen, BoxKind::kYesBox, BoxKind::kOkOrYes, BoxKind::kOkOrYesYesVariant,
                        BoxKind::kOrangeBoxPale}) {
        EXPECT_EQ(shown.count(box), 2u) << static_cast<int>(box);
    }
}

TEST(SiteBoxes, RateGovernsHowOftenOccasionsShowABox)
{
    SplitMix64 random(11);
    SiteBoxes never(kNever);
    for (int i = 0; i < 200; ++i) {
        never.AfterDeal(random);
        never.AfterTrick(random);
    }
    EXPECT_FALSE(never.IsUp());

    SiteBoxes always(kAlways);
    int overTable = 0;
    // About 100 boxes are expected from 500 tricks, and the bounds leave 50 on either side.
    // Pressing the box away matters, since one left up would block the rest.
    for (int i = 0; i < 500; ++i) {
        always.AfterTrick(random);
        if (always.Current() == BoxKind::kOkOverTable) {
            ++overTable;
            PressFirst(always, random);
        }
    }
    EXPECT_GT(overTable, 50) << "about one trick in five";
    EXPECT_LT(overTable, 150);
}

TEST(SiteBoxes, ABoxUpIsNotReplacedByAnotherOccasion)
{
    SiteBoxes boxes(kAlways);
    SplitMix64 random(2);
    boxes.AtGameEnd(false);
    boxes.AfterDeal(random);
    // At one trick in five, fifty tries would almost surely raise a box if the one already up did
    // not prevent it. Replacing the game-end box would lose the way to Play Again.
    for (int i = 0; i < 50; ++i) boxes.AfterTrick(random);
    EXPECT_EQ(boxes.Current(), BoxKind::kGameEndLost);
}

}  // namespace
}  // namespace site
