// End to end, as a user runs it: the real assistant program beside the practice-table window
// program on an X server with a window manager. The test presses the program's Autoplay button
// where the screen shows it, lets it play complete games, presses Stop, and reads the games and
// wins off the program's board. The site's log is the judge: every decision legal on the table
// shown, the counts the site's, and no click ignored but the first half of a card's double click.
// EUCHRE_E2E_GAMES sets the number of games (2 unless set).
#include "autoplay_run.h"
#include "assistant_program.h"
#include "child_process.h"
#include "practice_table_program.h"
#include "screen_user.h"
#include "site_log_judge.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace e2e {
namespace {

constexpr int kDefaultGames = 2;

int GamesToPlay()
{
    const char* games = std::getenv("EUCHRE_E2E_GAMES");
    const int count = games != nullptr ? std::atoi(games) : 0;
    return count > 0 ? count : kDefaultGames;
}

// A table that moves briskly: two games take about two minutes of play.
PracticeTableSettings BriskTable()
{
    PracticeTableSettings settings;
    settings.seed = 7;
    settings.paceMs = 60;
    settings.trickShowMs = 450;
    settings.boxTimeoutMs = 700;
    return settings;
}

TEST(AutoplayEndToEnd, TheProgramPlaysCompleteGamesAtThePracticeTableWindow)
{
    ScreenUser user;
    ASSERT_TRUE(user.Opened()) << user.Status();
    TemporaryFolder folder("euchre-e2e");
    ASSERT_TRUE(folder.Made());
    const std::filesystem::path assistantFolder = folder.Path() / "assistant";
    std::filesystem::create_directory(assistantFolder);

    PracticeTableProgram table(EUCHRE_PRACTICE_TABLE, BriskTable(), folder.Path());
    const AutoplayPlan plan{
        .assistantProgram = EUCHRE_ASSISTANT,
        .options = FastPlayOptions(),
        .folder = assistantFolder,
        .games = GamesToPlay(),
    };
    const AutoplayOutcome outcome = PlayGames(user, table, plan);
    ASSERT_TRUE(outcome.problem.empty()) << outcome.problem << "\nthe table's output:\n"
                                         << table.Output() << "\nthe assistant's output:\n"
                                         << outcome.assistantOutput << "\nthe site's log:\n"
                                         << table.LogText();

    const SiteLogVerdict verdict = JudgeSiteLog(outcome.siteLog);
    EXPECT_GE(verdict.games, plan.games);
    EXPECT_EQ(outcome.counted.games, verdict.games) << "games on the program's board (empty: unreadable)";
    EXPECT_EQ(outcome.counted.won, verdict.won) << "games won on the program's board (empty: unreadable)";
    EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.size() << " faults, the first:\n"
                                        << (verdict.faults.empty() ? "" : verdict.faults.front());
    RecordProperty("Decisions", verdict.decisions);
    RecordProperty("IgnoredClicks", verdict.ignoredClicks);
}

}  // namespace
}  // namespace e2e
