// End to end, as a user runs it: the real assistant program beside the practice-table window
// program on an X server with a window manager. The test presses the program's Autoplay button
// where the screen shows it, lets it play complete games, presses Stop, and reads the games and
// wins off the program's board. The site's log is the judge: every decision legal on the table
// shown, the counts the site's, and no click ignored but the first half of a card's double click.
// EUCHRE_E2E_GAMES sets the number of games (2 unless set).
#include "autoplay_checks.h"
#include "autoplay_run.h"
#include "assistant_program.h"
#include "child_process.h"
#include "practice_table_program.h"
#include "run_settings.h"
#include "screen_user.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace e2e {
namespace {

constexpr std::uint64_t kSeed = 7;

TEST(AutoplayEndToEnd, TheProgramPlaysCompleteGamesAtThePracticeTableWindow)
{
    ScreenUser user;
    ASSERT_TRUE(user.Opened()) << user.Status();
    test_support::TemporaryFolder folder("euchre-e2e");
    const std::filesystem::path assistantFolder = folder.Path() / "assistant";
    std::filesystem::create_directory(assistantFolder);

    PracticeTableProgram table(EUCHRE_PRACTICE_TABLE, BriskTable(kSeed), folder.Path());
    const AutoplayPlan plan{
        .assistantProgram = EUCHRE_ASSISTANT,
        .options = PlayOptions(),
        .folder = assistantFolder,
        .games = GamesToPlay(),
    };
    ExpectPlayedAsTheSiteLogged(PlayGames(user, table, plan), plan, table);
}

}  // namespace
}  // namespace e2e
