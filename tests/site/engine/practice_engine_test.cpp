/*
 * Runs the practice engine through its public steps: View shows the screen, Apply carries south's
 * action, and Tick moves the computer seats and timed boxes. Time is just a number passed to Tick,
 * so the tests never sleep. SouthPolicy picks south's actions from the view, and TableDriver
 * advances the engine with them. The engine and the policy draw from separate seeds, and a run
 * repeats when both are the same. Several tests read the engine's log back to check what happened.
 */
#include "site/engine/practice_engine.h"

#include "south_policy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace site {
namespace {

using test::SouthPolicy;
using test::TableDriver;
using Phase = EuchreDeal::Phase;

EngineOptions FastOptions(std::uint64_t seed, double boxRate = 0.1)
{
    EngineOptions options;
    options.seed = seed;
    options.boxRate = boxRate;
    options.paceMs = 1;
    options.trickShowMs = 2;
    options.boxTimeoutMs = 3;
    return options;
}
// As long as the longest wait in FastOptions, the 3 ms box timeout, so one jump is enough for a
// paced move, a finished trick or a box. Raise it together with those intervals.
constexpr DWORD kJumpMs = 3;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line end, and a final newline adds no empty last entry.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Everything a step of the engine changes.
auto Fingerprint(const PracticeEngine& engine)
{
    const EuchreDeal& deal = engine.CurrentDeal();
    std::size_t cards = 0;
    for (int seat = 0; seat < 4; ++seat) cards += deal.Hand(static_cast<Seat>(seat)).size();
    // The tuple holds copies, so one taken before a call can be compared with one taken after it.
    // Several fields are needed because a step may change just one of them: closing a box, for
    // instance, can leave the cards and the seat to act as they were.
    return std::make_tuple(engine.GameNumber(), engine.DealNumber(), static_cast<int>(deal.CurrentPhase()),
                           static_cast<int>(deal.ToAct()), deal.Trick().size(), cards,
                           static_cast<int>(engine.View().box));
}

TEST(PracticeEngine, FirstDealIsOnTheTableAtOnce)
{
    // There is no Tick before the view is read, so the constructor itself must deal. The null log
    // shows that an engine can run without one.
    const PracticeEngine engine(FastOptions(1), nullptr);
    const TableView view = engine.View();
    EXPECT_EQ(engine.GameNumber(), 1);
    EXPECT_EQ(engine.DealNumber(), 1);
    EXPECT_EQ(view.hand.size(), 5u);
    EXPECT_EQ(view.slots[kSouth].kind, SlotKind::kFace) << "the turned-up card";
    EXPECT_EQ(view.box, BoxKind::kNone);
}

TEST(PracticeEngine, ComputerSeatsWaitForThePaceAndATrickStaysForTheTrickTime)
{
    EngineOptions options = FastOptions(4, 0.3);
    // The three waits differ widely, so a step that used the wrong one would come early or late
    // and fail below.
    options.paceMs = 500;
    options.trickShowMs = 2000;
    options.boxTimeoutMs = 3000;
    PracticeEngine engine(options, nullptr);
    SplitMix64 random(8);
    SouthPolicy policy(&random);

    // This starts 4096 ms before the 32-bit count returns to zero. Each wait is at least 500 ms,
    // so the wrap comes by the ninth one, and elapsed time must come out right across it.
    DWORD now = 0xFFFFF000;  // the count wraps on the way
    EXPECT_FALSE(engine.Tick(now)) << "the first tick only starts the count";
    int trickWaits = 0;
    for (int i = 0; i < 2000; ++i) {
        if (engine.AwaitingSouth()) {
            const auto before = Fingerprint(engine);
            // Looks 100 seconds ahead without moving now itself, so the waits that follow are
            // still counted from the present.
            ASSERT_FALSE(engine.Tick(now + 100000));
            ASSERT_EQ(Fingerprint(engine), before) << "south is never hurried";
            ASSERT_TRUE(engine.Apply(policy.Choose(engine.View())));
            engine.Tick(now);  // the pace counts from here
            continue;
        }
        // The box is checked before the phase because a finished trick may lie under it, and then
        // the box timeout decides. Boxes with a button count as waiting for south and were handled
        // above, which leaves the self-closing ones here.
        DWORD wait = options.paceMs;
        if (engine.View().box != BoxKind::kNone) {
            wait = options.boxTimeoutMs;
        } else if (engine.CurrentDeal().CurrentPhase() == Phase::kTrickComplete) {
            wait = options.trickShowMs;
            ++trickWaits;
        }
        const auto before = Fingerprint(engine);
        // Tests the wait from both sides: for a paced move the tick at 499 ms must change nothing
        // and the tick at 500 ms must act.
        ASSERT_FALSE(engine.Tick(now + wait - 1));
        ASSERT_EQ(Fingerprint(engine), before) << "step " << i << " came early";
        now += wait;
        ASSERT_TRUE(engine.Tick(now));
        ASSERT_NE(Fingerprint(engine), before) << "step " << i << " did not come";
    }
    // Makes sure the trick branch was really taken often, since the loop would pass without ever
    // reaching it.
    EXPECT_GT(trickWaits, 20);
}

TEST(PracticeEngine, IgnoresWhatTheScreenDoesNotOffer)
{
    // A box rate of zero keeps interludes from covering the table while the loop looks for a hand.
    PracticeEngine engine(FastOptions(2, 0.0), nullptr);
    SouthPolicy policy(nullptr);
    TableDriver driver(engine, policy, kJumpMs);
    // Run to south's turn to play, with at least one card it may not play.
    for (int i = 0; i < 5000; ++i) {
        const TableView view = engine.View();
        const bool mustFollow = view.discardStrip && std::any_of(view.hand.begin(), view.hand.end(),
                                                                 [](const HandCard& c) { return !c.playable; });
        if (mustFollow) break;
        driver.Advance();
    }
    const TableView view = engine.View();
    ASSERT_TRUE(view.discardStrip);
    // kPlayCard names a card by its position in the shown hand. That is why -1 and hand.size() are
    // tried below as the positions just outside the range.
    const int dim = static_cast<int>(
        std::find_if(view.hand.begin(), view.hand.end(), [](const HandCard& c) { return !c.playable; }) -
        view.hand.begin());
    using Kind = SiteAction::Kind;
    // The first four rows are an ignored input, a card that does not follow suit, and two
    // positions out of range. The rest belong to panels or boxes that are not up while south plays
    // a card. Fields left out take their defaults.
    const SiteAction refused[] = {
        {Kind::kIgnored},
        {Kind::kPlayCard, dim},
        {Kind::kPlayCard, -1},
        {Kind::kPlayCard, static_cast<int>(view.hand.size())},
        {Kind::kOrderUp},
        {Kind::kPass},
        {Kind::kNameSuit, -1, kSpades},
        {Kind::kPressButton, -1, kNoSuit, BoxButton::kOk},
    };
    for (const SiteAction& action : refused) EXPECT_FALSE(engine.Apply(action)) << static_cast<int>(action.kind);
    // Each refusal must be counted once and leave the hand and the turn as they were.
    EXPECT_EQ(engine.IgnoredActions(), static_cast<int>(std::size(refused)));
    EXPECT_EQ(engine.View().hand, view.hand);
    EXPECT_TRUE(engine.AwaitingSouth());
}

TEST(PracticeEngine, DealerPassesToTheLeftEachDeal)
{
    PracticeEngine engine(FastOptions(3), nullptr);
    SouthPolicy policy(nullptr);
    TableDriver driver(engine, policy, kJumpMs);
    std::vector<Seat> dealers = {engine.CurrentDeal().Dealer()};
    int lastDeal = engine.DealNumber();
    int lastGame = engine.GameNumber();
    // Twenty deals reach into a second game. Each deal scores at least one point, so at most 18
    // can pass with both teams at 9, and the 19th ends the game. The dealer's order must carry on
    // over that border.
    while (dealers.size() < 20) {
        driver.Advance();
        // Deal numbers start again at 1 in a new game, so the game number is watched as well.
        if (engine.DealNumber() != lastDeal || engine.GameNumber() != lastGame) {
            lastDeal = engine.DealNumber();
            lastGame = engine.GameNumber();
            dealers.push_back(engine.CurrentDeal().Dealer());
        }
    }
    for (std::size_t i = 1; i < dealers.size(); ++i) EXPECT_EQ(dealers[i], NextSeat(dealers[i - 1])) << i;
}

// Runs one engine for a number of games and returns its log.
std::string PlayGames(std::uint64_t seed, int games, SplitMix64* policyRandom)
{
    // Declared before the engine, which keeps a pointer to it, so that the log outlives its user.
    std::ostringstream log;
    PracticeEngine engine(FastOptions(seed), &log);
    SouthPolicy policy(policyRandom);
    TableDriver driver(engine, policy, kJumpMs);
    while (engine.GamesCompleted() < games) driver.Advance();
    return log.str();
}

TEST(PracticeEngine, LogsEachSouthDecisionWithTheScreenItSaw)
{
    std::ostringstream log;
    PracticeEngine engine(FastOptions(6), &log);
    SplitMix64 random(6);
    SouthPolicy policy(&random);
    std::vector<std::string> expectedKinds;
    DWORD now = 0;
    while (engine.GamesCompleted() < 2) {
        if (!engine.AwaitingSouth()) {
            engine.Tick(now += kJumpMs);
            continue;
        }
        // Taken before Apply, because the action can remove the panel that tells which kind of
        // decision this was.
        const TableView view = engine.View();
        const SiteAction action = policy.Choose(view);
        ASSERT_TRUE(engine.Apply(action));
        engine.Tick(now);
        if (view.box != BoxKind::kNone) continue;  // box buttons are not decisions
        // Six cards mean that south has picked up the turned card and must put one away. The
        // panels are tested first, and what remains is an ordinary play.
        const bool discard = view.hand.size() == 6;
        expectedKinds.push_back(view.orderUpPanel      ? "order_up"
                                : view.nameTrump.shown ? "name_trump"
                                : discard              ? "discard"
                                                       : "play");
        if (discard) {
            EXPECT_EQ(view.slots[kSouth].kind, SlotKind::kBack);
            EXPECT_FALSE(view.discardStrip);
        }
    }
    std::vector<std::string> kinds;
    int gameEnds = 0;
    for (const std::string& line : Lines(log.str())) {
        if (line.rfind(R"({"type":"game_end","game":)", 0) == 0) {
            ++gameEnds;
            continue;
        }
        ASSERT_EQ(line.rfind(R"({"type":"decision","game":)", 0), 0u) << line;
        // The 8 is the length of the searched text, from the quote before kind to the quote that
        // opens its value, so the index lands on the value's first letter.
        const std::size_t kind = line.find(R"("kind":")") + 8;
        kinds.push_back(line.substr(kind, line.find('"', kind) - kind));
    }
    EXPECT_EQ(kinds, expectedKinds);
    EXPECT_EQ(gameEnds, 2);
}

TEST(PracticeEngine, GamesEndAtTenAndStartAfresh)
{
    std::ostringstream log;
    PracticeEngine engine(FastOptions(12), &log);
    SplitMix64 random(12);
    SouthPolicy policy(&random);
    TableDriver driver(engine, policy, kJumpMs);
    int game = engine.GameNumber();
    while (engine.GamesCompleted() < 5) {
        driver.Advance();
        const auto [ns, ew] = engine.Scores();
        // One team scores per deal, so both can never stand at ten or more.
        ASSERT_LT(std::min(ns, ew), 10);
        ASSERT_LE(std::max(ns, ew), 13) << "9 + 4 at most";
        if (engine.GameNumber() != game) {
            game = engine.GameNumber();
            EXPECT_EQ(engine.Scores(), (std::array<int, 2>{0, 0}));
            EXPECT_EQ(engine.DealNumber(), 1);
        }
    }
    for (const std::string& line : Lines(log.str())) {
        if (line.find("game_end") == std::string::npos) continue;
        int gameNumber = 0, ns = 0, ew = 0;
        // Room for five letters and the terminator; the width in %5[a-z] keeps sscanf within it.
        char won[6] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), R"({"type":"game_end","game":%d,"ns":%d,"ew":%d,"won":%5[a-z]})",
                              &gameNumber, &ns, &ew, won),
                  4)
            << line;
        EXPECT_GE(std::max(ns, ew), 10) << line;
        // South plays for the ns side, so won must agree with ns being ahead.
        EXPECT_EQ(std::string(won), ns > ew ? "true" : "false") << line;
    }
}

TEST(PracticeEngine, SameSeedSameGames)
{
    // Each run gets its own generator, because a used one would go on from where the last run
    // stopped. The third has the same seed as the others, so a different log can come only from
    // engine seed 22.
    SplitMix64 first(5);
    SplitMix64 second(5);
    const std::string log = PlayGames(21, 3, &first);
    EXPECT_EQ(PlayGames(21, 3, &second), log);
    SplitMix64 third(5);
    EXPECT_NE(PlayGames(22, 3, &third), log);
}

// Pinned: the games of seed 1 with south always taking the first choice. A change here changes
// every seeded run of the practice table.
TEST(PracticeEngine, PinnedGamesForSeedOne)
{
    std::vector<std::string> ends;
    for (const std::string& line : Lines(PlayGames(1, 3, nullptr))) {
        if (line.find("game_end") != std::string::npos) ends.push_back(line);
    }
    // A total can pass ten because the last deal may bring more than one point: 11 is reached from
    // 9 with two points or from 7 with four.
    EXPECT_EQ(ends, (std::vector<std::string>{
                        R"({"type":"game_end","game":1,"ns":2,"ew":11,"won":false})",
                        R"({"type":"game_end","game":2,"ns":3,"ew":10,"won":false})",
                        R"({"type":"game_end","game":3,"ns":6,"ew":10,"won":false})",
                    }));
}

}  // namespace
}  // namespace site
