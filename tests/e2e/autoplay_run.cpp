#include "autoplay_run.h"

#include "assistant_program.h"
#include "assistant_window.h"
#include "run_settings.h"
#include "run_start.h"
#include "site_log_judge.h"

#include <memory>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kCountTimeout = 30s;
constexpr auto kPlayPollInterval = 500ms;
// Counts tried when reading the board beyond the games the run plays.
constexpr int kCountMargin = 3;

// Plays until the table has logged the games; a problem when a program ends, play stalls or
// takes too long, or the log shows a fault.
std::string AwaitGamesLogged(GameTable& table, AssistantProgram& assistant, const AutoplayPlan& plan)
{
    const auto start = std::chrono::steady_clock::now();
    int progress = 0;
    auto lastProgress = start;
    for (;;) {
        if (!table.Running()) return "the game table ended during play";
        if (!assistant.Running()) return "the assistant ended during play";
        const std::string log = table.LogText();
        const SiteLogVerdict verdict = JudgeSiteLog(log, LogState::kStillWritten);
        if (!verdict.faults.empty())
            return "play stopped at the first fault in the site's log: " + verdict.faults.front();
        if (verdict.games >= plan.games) return {};
        const auto now = std::chrono::steady_clock::now();
        if (verdict.decisions + verdict.games != progress) {
            progress = verdict.decisions + verdict.games;
            lastProgress = now;
        } else if (now - lastProgress > kStallTimeout) {
            return "play stalled: the site logged no decision for " + std::to_string(kStallTimeout.count()) +
                   " s after " + std::to_string(verdict.games) + " games";
        }
        if (now - start > kLongestGame * plan.games)
            return "play took too long: " + std::to_string(verdict.games) + " games in " +
                   std::to_string(kLongestGame.count() * plan.games) + " minutes";
        std::this_thread::sleep_for(kPlayPollInterval);
    }
}

}  // namespace

AutoplayOutcome PlayGames(ScreenUser& user, GameTable& table, const AutoplayPlan& plan)
{
    AutoplayOutcome outcome;
    const auto fail = [&](std::string problem) {
        outcome.problem = std::move(problem);
        return outcome;
    };
    if (!table.Started()) return fail("the game table could not be started");
    std::unique_ptr<AssistantProgram> assistant;
    StartedRun run = StartRun(user, table.WindowTitle(), [&] {
        assistant = std::make_unique<AssistantProgram>(plan.assistantProgram, plan.options, plan.folder);
        return assistant->Problem();
    });
    if (assistant) outcome.assistantOutput = assistant->Output();
    if (!run.problem.empty()) return fail(std::move(run.problem));
    // A user's one press starts and stops the program's play: a press it needs again is a fault.
    if (run.autoplay.presses != 1)
        return fail("Autoplay started automatic play only at press " + std::to_string(run.autoplay.presses));
    AssistantWindow& window = *run.assistant;

    std::string problem = AwaitGamesLogged(table, *assistant, plan);
    outcome.assistantOutput = assistant->Output();
    if (!problem.empty()) return fail(std::move(problem));
    // The site logs a game's end before it shows the box that the program counts.
    const int mostCount = plan.games + kCountMargin;
    WaitUntil([&] { return window.ReadCounters(mostCount).games.value_or(0) >= plan.games; }, kCountTimeout);

    const RECT tableRect = user.WindowRect(run.tableWindow).value_or(RECT{});
    const std::optional<ButtonPress> stopped = window.PressButtonUntil(kStopButtonFaces, kStartButtonFaces, tableRect);
    if (!stopped) return fail("the Stop button could not be found or did not stop automatic play");
    if (stopped->presses != 1)
        return fail("Stop ended automatic play only at press " + std::to_string(stopped->presses));
    // The worker ends after its cycle: a double click it made reaches the table (and its log) just
    // after the button shows Start again.
    WaitUntil([&] { return !JudgeSiteLog(table.LogText(), LogState::kStillWritten).clickPending; }, kLogSettleTimeout);
    outcome.counted = window.ReadCounters(mostCount);
    outcome.siteLog = table.LogText();
    outcome.assistantOutput = assistant->Output();
    return outcome;
}

}  // namespace e2e
