// The judge of the site's log on logs with planted faults: each fault of the program or the site
// that the end-to-end run must not let through is found, and a clean log has none.
#include "site_log_judge.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Spades (3) trump; east led the ace of hearts; south holds the 9 of hearts and can follow.
const std::string kPlay =
    R"({"type":"decision","game":1,"deal":1,"kind":"play","hand":[{"rank":9,"suit":2,"playable":true},)"
    R"({"rank":11,"suit":4,"playable":false},{"rank":10,"suit":1,"playable":false}],"south":{"rank":1,"suit":0},)"
    R"("east":{"rank":14,"suit":2},"west":null,"north":null,"south_last_face":{"rank":13,"suit":4},"trump":3,)"
    R"("up_card":{"rank":13,"suit":3},"offered":[],"pass_offered":false,"action":{"card":{"rank":9,"suit":2}}})";
// Names the 9 of hearts, the card that both kPlay and kDiscard put down, so this click counts as
// the first half of a double click before either of them.
const std::string kClickOnPlayedCard =
    R"({"type":"ignored_click","game":1,"deal":1,"click":"single","x":180,"y":290,"hand_card":{"rank":9,"suit":2}})";
// The south slot shows the same card as up_card and the hand has five cards, as the judge demands
// of the first bidding round. An empty `offered` with a pass on offer is how it recognises the
// order-up panel.
const std::string kOrderUpPass =
    R"({"type":"decision","game":1,"deal":1,"kind":"order_up","hand":[{"rank":9,"suit":3,"playable":false},)"
    R"({"rank":10,"suit":3,"playable":false},{"rank":9,"suit":4,"playable":false},{"rank":14,"suit":4,"playable":false},)"
    R"({"rank":10,"suit":1,"playable":false}],"south":{"rank":13,"suit":4},"east":null,"west":null,"north":null,)"
    R"("south_last_face":{"rank":13,"suit":4},"trump":0,"up_card":{"rank":13,"suit":4},"offered":[],)"
    R"("pass_offered":true,"action":{"pass":true}})";
// The turned-up card has suit 4, so the panel offers only 1, 2 and 3; the judge faults a panel
// that offers the turned-down suit.
const std::string kNameHearts =
    R"({"type":"decision","game":1,"deal":1,"kind":"name_trump","hand":[{"rank":9,"suit":2,"playable":false},)"
    R"({"rank":10,"suit":2,"playable":false},{"rank":11,"suit":2,"playable":false},{"rank":14,"suit":4,"playable":false},)"
    R"({"rank":10,"suit":1,"playable":false}],"south":null,"east":null,"west":null,"north":null,)"
    R"("south_last_face":{"rank":13,"suit":4},"trump":0,"up_card":{"rank":13,"suit":4},"offered":[1,2,3],)"
    R"("pass_offered":true,"action":{"suit":2}})";
// Six cards, since the hand includes the picked-up queen of spades, which is also up_card. Rank 1
// in the south slot is the face-down card that a discard requires.
const std::string kDiscard =
    R"({"type":"decision","game":1,"deal":2,"kind":"discard","hand":[{"rank":9,"suit":2,"playable":true},)"
    R"({"rank":10,"suit":2,"playable":true},{"rank":11,"suit":2,"playable":true},{"rank":14,"suit":4,"playable":true},)"
    R"({"rank":10,"suit":1,"playable":true},{"rank":12,"suit":3,"playable":true}],"south":{"rank":1,"suit":0},)"
    R"("east":null,"west":null,"north":null,"south_last_face":{"rank":12,"suit":3},"trump":3,)"
    R"("up_card":{"rank":12,"suit":3},"offered":[],"pass_offered":false,"action":{"card":{"rank":9,"suit":2}}})";
// The judge counts a win from `won` alone; the scores are not compared with it.
const std::string kWon = R"({"type":"game_end","game":1,"ns":10,"ew":7,"won":true})";
const std::string kLost = R"({"type":"game_end","game":2,"ns":4,"ew":10,"won":false})";

// Changes the first occurrence only. A text that is not found is reported as a failure, because
// the line would otherwise stay as it was and the fault would never be planted.
std::string Replaced(std::string line, const std::string& from, const std::string& to)
{
    const std::size_t at = line.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) line.replace(at, from.size(), to);
    return line;
}

// Ends the last line with a line break too, as the judge leaves out a line that lacks one.
std::string LogOf(const std::vector<std::string>& lines)
{
    std::string log;
    for (const std::string& line : lines) log += line + '\n';
    return log;
}

TEST(SiteLogJudge, ACleanLogHasNoFaultAndGivesTheCounts)
{
    // The click stands directly before kPlay because the judge looks for the card's play in the
    // next line that is not another click on the same card. The four decisions are one of each
    // kind, and one of the two games is won.
    const SiteLogVerdict verdict =
        JudgeSiteLog(LogOf({kOrderUpPass, kNameHearts, kClickOnPlayedCard, kPlay, kDiscard, kWon, kLost}));
    EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.front();
    EXPECT_EQ(verdict.decisions, 4);
    EXPECT_EQ(verdict.games, 2);
    EXPECT_EQ(verdict.won, 1);
    EXPECT_EQ(verdict.ignoredClicks, 1);
}

TEST(SiteLogJudge, ADoubleClickWhoseHalvesCameApartIsTwoSingleClicksBeforeThePlay)
{
    // For the first click the judge skips the second, equal one and reaches the play; for the
    // second click the play is the next line. Neither is a fault, yet both are counted.
    const SiteLogVerdict verdict = JudgeSiteLog(LogOf({kClickOnPlayedCard, kClickOnPlayedCard, kPlay}));
    EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.front();
    EXPECT_EQ(verdict.ignoredClicks, 2);
    // Without the play, the search from either click runs to the end of the log, which makes the
    // click pending.
    EXPECT_TRUE(JudgeSiteLog(LogOf({kClickOnPlayedCard, kClickOnPlayedCard}), LogState::kStillWritten).clickPending);
}

TEST(SiteLogJudge, ALineStillBeingWrittenIsNotJudged)
{
    // The 20 characters at the end have no line break. Were they judged, they would not parse as
    // JSON and would give a fault.
    const SiteLogVerdict verdict = JudgeSiteLog(LogOf({kWon, kLost}) + kWon.substr(0, 20));
    EXPECT_TRUE(verdict.faults.empty());
    EXPECT_EQ(verdict.games, 2);
}

TEST(SiteLogJudge, AClickLastInALogStillBeingWrittenIsPendingNotAFault)
{
    const std::string log = LogOf({kOrderUpPass, kClickOnPlayedCard});
    const SiteLogVerdict playing = JudgeSiteLog(log, LogState::kStillWritten);
    EXPECT_TRUE(playing.faults.empty());
    EXPECT_TRUE(playing.clickPending);
    // The same log, once finished, can bring no play any more, so the pending click becomes a
    // fault.
    EXPECT_FALSE(JudgeSiteLog(log, LogState::kFinished).faults.empty());
    EXPECT_FALSE(JudgeSiteLog(LogOf({kClickOnPlayedCard, kPlay}), LogState::kStillWritten).clickPending);
    // The pattern's second closing brace ends the whole log line, so the replacement has to bring
    // its own.
    const std::string strayClick = Replaced(kClickOnPlayedCard, R"({"rank":9,"suit":2}})", "null}");
    // A click off the cards can never become half of a double click, so it is a fault at once,
    // even while the log is still written.
    EXPECT_FALSE(JudgeSiteLog(LogOf({kOrderUpPass, strayClick}), LogState::kStillWritten).faults.empty());
}

// One case of the parameterised test. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PlantedFault {
    const char* name;
    std::vector<std::string> lines;
    const char* found;  // part of the fault's line that the judge must give
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlantedFault; without it the parameter would be printed as raw bytes.
void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.name; }

class SiteLogJudgeFaults : public ::testing::TestWithParam<PlantedFault> {};

TEST_P(SiteLogJudgeFaults, AreFound)
{
    // Judged as a finished log, the default, so that clicks at the very end count as faults.
    const SiteLogVerdict verdict = JudgeSiteLog(LogOf(GetParam().lines));
    // Must be an ASSERT: the next line takes the first fault, which an empty list does not have.
    ASSERT_FALSE(verdict.faults.empty());
    // Only the first fault is compared, so a case may cause further ones as long as the expected
    // one comes first. Playing the jack of clubs in CardNotPlayable, for example, breaks the
    // playable flag first and then also fails to follow hearts.
    EXPECT_NE(verdict.faults.front().find(GetParam().found), std::string::npos) << verdict.faults.front();
}

// The 9 of hearts played where the jack of clubs (a trump: the left bower) is the one card the
// table showed as playable.
const std::string kPlayWithoutFollowing =
    Replaced(Replaced(kPlay, R"("east":{"rank":14,"suit":2})", R"("east":{"rank":14,"suit":3})"),
             R"({"rank":9,"suit":2,"playable":true},{"rank":11,"suit":4,"playable":false})",
             R"({"rank":9,"suit":2,"playable":true},{"rank":11,"suit":4,"playable":true})");

// Each case alters a clean line in as few places as it can. In kPlayWithoutFollowing the ace of
// spades leads with spades trump, so the jack of clubs counts as suit 3 and could follow; the 9 of
// hearts is still flagged playable, so the first fault is the one about following suit.
// DiscardFromFiveCards removes the queen of spades and not the discarded 9 of hearts, which would
// add a second fault. NotJson parses to an empty object and so ends in the same branch as an
// unknown type.
INSTANTIATE_TEST_SUITE_P(
    Planted, SiteLogJudgeFaults,
    ::testing::Values(
        PlantedFault{
            "CardNotPlayable",
            {Replaced(kPlay, R"("action":{"card":{"rank":9,"suit":2}})", R"("action":{"card":{"rank":11,"suit":4}})")},
            "as not playable"},
        PlantedFault{
            "CardNotInHand",
            {Replaced(kPlay, R"("action":{"card":{"rank":9,"suit":2}})", R"("action":{"card":{"rank":12,"suit":2}})")},
            "a card not in the hand"},
        PlantedFault{"NotFollowingTrumpLedWithTheLeftBowerHeld", {kPlayWithoutFollowing}, "without following suit 3"},
        PlantedFault{"PlayNotSouthsTurn",
                     {Replaced(kPlay, R"("south":{"rank":1,"suit":0})", R"("south":null)")},
                     "not south's turn"},
        PlantedFault{"IgnoredDoubleClick",
                     {Replaced(kClickOnPlayedCard, R"("single")", R"("double")"), kPlay},
                     "not the first half"},
        PlantedFault{"IgnoredClickOffTheCards",
                     {Replaced(kClickOnPlayedCard, R"({"rank":9,"suit":2}})", "null}"), kPlay},
                     "not the first half"},
        PlantedFault{"IgnoredClickNotFollowedByItsPlay", {kClickOnPlayedCard, kOrderUpPass}, "not the first half"},
        PlantedFault{"IgnoredClickOnAnotherCard",
                     {Replaced(kClickOnPlayedCard, R"({"rank":9,"suit":2}})", R"({"rank":10,"suit":1}})"), kPlay},
                     "not the first half"},
        PlantedFault{"IgnoredClickOnAnotherCardBeforeTheClicksOnThePlayedOne",
                     {Replaced(kClickOnPlayedCard, R"({"rank":9,"suit":2}})", R"({"rank":10,"suit":1}})"),
                      kClickOnPlayedCard, kPlay},
                     "line 1: the site ignored a click that was not the first half"},
        PlantedFault{"IgnoredClicksLast", {kPlay, kClickOnPlayedCard, kClickOnPlayedCard}, "not the first half"},
        PlantedFault{"IgnoredClickLast", {kPlay, kClickOnPlayedCard}, "not the first half"},
        PlantedFault{"NamingTheTurnedDownSuit",
                     {Replaced(kNameHearts, R"("action":{"suit":2})", R"("action":{"suit":4})")},
                     "naming suit 4"},
        PlantedFault{"NamingASuitNotOffered",
                     {Replaced(kNameHearts, R"("offered":[1,2,3])", R"("offered":[1,3])")},
                     "naming suit 2"},
        PlantedFault{"PassingWhenStuck",
                     {Replaced(Replaced(kNameHearts, R"("action":{"suit":2})", R"("action":{"pass":true})"),
                               R"("pass_offered":true)", R"("pass_offered":false)")},
                     "the dealer is stuck"},
        PlantedFault{"OrderUpWithoutThePanel",
                     {Replaced(kOrderUpPass, R"("pass_offered":true)", R"("pass_offered":false)")},
                     "without the order-up panel"},
        PlantedFault{"DiscardFromFiveCards",
                     {Replaced(kDiscard, R"(,{"rank":12,"suit":3,"playable":true})", "")},
                     "not of six cards"},
        PlantedFault{"NotALogLine", {R"({"type":"something"})"}, "not a line of the site"},
        PlantedFault{"NotJson", {"Games: 2"}, "not a line of the site"}),
    [](const ::testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
