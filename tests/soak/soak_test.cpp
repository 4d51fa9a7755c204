// The soak: the real assistant in automatic play at the practice-table window on an X server with
// a window manager, while a driver moves, covers, resizes, minimises, hides and closes the game
// window, presses Stop and Autoplay and holds the mouse button down (see SoakSession). The run
// prints its figures. EUCHRE_SOAK_KEEP_DIR keeps its files (see SoakSession). EUCHRE_SOAK_GAMES sets the least number of games (1 unless set; CTest runs 2) and
// EUCHRE_SOAK_ROUNDS how often each fault is injected at least (1 unless set); EUCHRE_SOAK_GAP_S
// the seconds of play between two faults (5 unless set); EUCHRE_SOAK_ASSISTANT another build of
// the assistant program to run.
#include "soak_session.h"

#include "run_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace soak {
namespace {

// Resident memory may grow by this much from the end of the first game to the end of the run.
constexpr double kMostMemoryGrowth = 0.10;

TEST(Soak, PlayRidesOutTheDesktopsFaultsAndStopsForThoseThatMustStopIt)
{
    const SoakPlan plan{
        .assistantProgram =
            std::getenv("EUCHRE_SOAK_ASSISTANT") != nullptr ? std::getenv("EUCHRE_SOAK_ASSISTANT") : EUCHRE_ASSISTANT,
        .tableProgram = EUCHRE_PRACTICE_TABLE,
        .games = e2e::PositiveSetting("EUCHRE_SOAK_GAMES", 1),
        .rounds = e2e::PositiveSetting("EUCHRE_SOAK_ROUNDS", 1),
        .playBetweenFaults = std::chrono::seconds(e2e::PositiveSetting("EUCHRE_SOAK_GAP_S", 5)),
    };
    SoakSession session(plan);
    const SoakFigures figures = session.Run();
    std::cout << "soak figures\n" << FiguresText(figures) << std::flush;

    EXPECT_TRUE(figures.problems.empty())
        << figures.problems.size()
        << " problems, the first: " << (figures.problems.empty() ? "" : figures.problems.front());
    EXPECT_GE(figures.games, plan.games);
    ASSERT_GT(figures.rssStartKb, 0);
    EXPECT_LE(static_cast<double>(figures.rssEndKb),
              static_cast<double>(figures.rssStartKb) * (1.0 + kMostMemoryGrowth))
        << "the program's resident memory grew from " << figures.rssStartKb << " kB to " << figures.rssEndKb << " kB";
    RecordProperty("Games", figures.games);
    RecordProperty("IgnoredClicks", figures.ignoredClicks);
}

}  // namespace
}  // namespace soak
