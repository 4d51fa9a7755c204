// A long seeded run: the table plays complete games against a south seat that picks legal
// actions at random, meets every screen the site can show, and never stalls.
#include "site/engine/practice_engine.h"
#include "south_policy.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace site {
namespace {

// Enough games for the rare screens to turn up too; the lists at the end require each of them at
// least once.
constexpr int kGames = 1000;
// Generous: a game takes a few hundred steps; a stall would run into this.
constexpr int kMaxStepsPerGame = 20000;

TEST(Soak, ThousandSeededGamesShowEveryScreenAndNeverStall)
{
    EngineOptions options;
    // This seed drives the table and the 77 below drives south, so a failure comes back the same
    // way in the next run.
    options.seed = 2024;
    options.boxRate = 0.1;
    options.paceMs = 1;
    options.trickShowMs = 2;
    options.boxTimeoutMs = 3;
    std::ostringstream log;
    PracticeEngine engine(options, &log);
    SplitMix64 random(77);
    test::SouthPolicy policy(&random);
    // The 3 ms step equals boxTimeoutMs, the longest of the three waits, so one advance is enough
    // for any of them.
    test::TableDriver driver(engine, policy, 3);

    std::set<BoxKind> boxes;
    std::set<std::string> screens;
    std::set<std::tuple<int, int>> trumpPlaces;
    int steps = 0;
    int completed = 0;
    while (engine.GamesCompleted() < kGames) {
        driver.Advance();
        // Steps are counted from the last game end and reset below, so the limit holds for each
        // game and not for the whole run.
        ASSERT_LT(++steps, kMaxStepsPerGame) << "no game end after game " << completed;
        if (engine.GamesCompleted() != completed) {
            completed = engine.GamesCompleted();
            steps = 0;
        }
        const TableView view = engine.View();
        boxes.insert(view.box);
        if (view.orderUpPanel) screens.insert("order-up panel");
        if (view.nameTrump.shown) screens.insert(view.nameTrump.passOffered ? "name-trump panel" : "stuck dealer");
        if (view.nameTrump.shown && !view.nameTrump.passOffered) {
            // A refused action leaves the panel up, so this probe does not disturb the run, and
            // the next advance still has to name a suit.
            ASSERT_FALSE(engine.Apply(SiteAction{SiteAction::Kind::kPass})) << "the stuck dealer may not pass";
        }
        if (view.hand.size() == 6) screens.insert("south discards");
        if (view.discardStrip) screens.insert("south plays");
        if (view.handLayout == HandLayout::kFan) screens.insert("fanned hand");
        for (const Slot& slot : view.slots) {
            if (slot.kind == SlotKind::kGreyed) screens.insert("greyed back");
        }
        // Position and row are stored as a pair, so twelve entries mean that each of the four
        // places was seen with each of its three rows.
        if (view.trump.suit != kNoSuit) trumpPlaces.insert({view.trump.position, view.trump.rowOffset});
    }

    // kNone is in the list as well: the plain table without a box must also have been seen.
    for (BoxKind box :
         {BoxKind::kNone, BoxKind::kNotice, BoxKind::kGameEndWon, BoxKind::kGameEndLost, BoxKind::kOrangeBox,
          BoxKind::kJoinRequest, BoxKind::kEmptySeat, BoxKind::kOkOverTable, BoxKind::kPlayAgain, BoxKind::kNoBox,
          BoxKind::kFixedOk, BoxKind::kOtherScreen, BoxKind::kFixedOk2, BoxKind::kYesBox, BoxKind::kPlayAgainFixed,
          BoxKind::kStartGame, BoxKind::kOkOrYes, BoxKind::kOkOrYesYesVariant, BoxKind::kOrangeBoxPale}) {
        EXPECT_EQ(boxes.count(box), 1u) << "box kind " << static_cast<int>(box) << " never shown";
    }
    EXPECT_EQ(screens, (std::set<std::string>{"order-up panel", "name-trump panel", "stuck dealer", "south discards",
                                              "south plays", "fanned hand", "greyed back"}));
    EXPECT_EQ(trumpPlaces.size(), 12u) << "four places, three rows each";
    const std::string text = log.str();
    std::size_t gameEnds = 0;
    // Each search starts one character after the last hit. The total must match the games played,
    // so no game end is missing from the log or written twice.
    for (std::size_t at = text.find("game_end"); at != std::string::npos; at = text.find("game_end", at + 1))
        ++gameEnds;
    EXPECT_EQ(gameEnds, static_cast<std::size_t>(kGames));
}

}  // namespace
}  // namespace site
