#include "autoplay_run.h"

#include "assistant_program.h"
#include "assistant_window.h"
#include "site_log_judge.h"

#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kWindowTimeout = 30s;
constexpr auto kButtonTimeout = 20s;
constexpr auto kCountTimeout = 30s;
constexpr auto kLogSettleTimeout = 5s;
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
        if (!table.Running())
            return "the game table ended during play";
        if (!assistant.Running())
            return "the assistant ended during play";
        const std::string log = table.LogText();
        const SiteLogVerdict verdict = JudgeSiteLog(log, LogState::kStillWritten);
        if (!verdict.faults.empty())
            return "play stopped at the first fault in the site's log: " + verdict.faults.front();
        if (verdict.games >= plan.games)
            return {};
        const auto now = std::chrono::steady_clock::now();
        if (verdict.decisions + verdict.games != progress) {
            progress = verdict.decisions + verdict.games;
            lastProgress = now;
        } else if (now - lastProgress > plan.stallTimeout) {
            return "play stalled: the site logged no decision for " + std::to_string(plan.stallTimeout.count()) +
                   " s after " + std::to_string(verdict.games) + " games";
        }
        if (now - start > plan.gameTimeout * plan.games)
            return "play took too long: " + std::to_string(verdict.games) + " games in " +
                   std::to_string(plan.gameTimeout.count() * plan.games) + " minutes";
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
    if (!table.Started())
        return fail("the game table could not be started");
    const std::optional<HWND> tableWindow = user.AwaitWindow(table.WindowTitle(), kWindowTimeout);
    if (!tableWindow)
        return fail("no window \"" + table.WindowTitle() + "\" showed up");

    AssistantProgram assistant(plan.assistantProgram, plan.options, plan.folder);
    if (!assistant.Problem().empty())
        return fail(assistant.Problem());
    const std::optional<HWND> assistantWindow = user.AwaitWindow(kAssistantTitle, kWindowTimeout);
    outcome.assistantOutput = assistant.Output();
    if (!assistantWindow)
        return fail("the assistant's window did not show up");
    const std::optional<RECT> tableRect = user.WindowRect(*tableWindow);
    const std::optional<RECT> assistantRect = user.WindowRect(*assistantWindow);
    if (!tableRect || !assistantRect || RectsOverlap(*tableRect, *assistantRect))
        return fail("the assistant's window covers the table's window (or one has gone)");

    AssistantWindow window(user, *assistantWindow);
    if (!window.PressButton(kStartButtonFaces, kButtonTimeout) || !window.AwaitButton(kStopButtonFaces, kButtonTimeout))
        return fail("the Autoplay button could not be found or did not start automatic play");

    std::string problem = AwaitGamesLogged(table, assistant, plan);
    outcome.assistantOutput = assistant.Output();
    if (!problem.empty())
        return fail(std::move(problem));
    // The site logs a game's end before it shows the box that the program counts.
    const int mostCount = plan.games + kCountMargin;
    WaitUntil([&] { return window.ReadCounters(mostCount).games.value_or(0) >= plan.games; }, kCountTimeout);

    if (!window.PressButton(kStopButtonFaces, kButtonTimeout) || !window.AwaitButton(kStartButtonFaces, kButtonTimeout))
        return fail("the Stop button could not be found or did not stop automatic play");
    // The worker ends after its cycle: a double click it made reaches the table (and its log) just
    // after the button shows Start again.
    WaitUntil([&] { return !JudgeSiteLog(table.LogText(), LogState::kStillWritten).clickPending; }, kLogSettleTimeout);
    outcome.counted = window.ReadCounters(mostCount);
    outcome.siteLog = table.LogText();
    outcome.assistantOutput = assistant.Output();
    return outcome;
}

}  // namespace e2e
