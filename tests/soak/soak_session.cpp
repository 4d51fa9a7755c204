/*
 * Runs the soak from start to verdict and supplies the checks that the fault steps use. Start
 * opens the display, the stray-click window, the assistant and the first practice table, in that
 * order; Run then alternates faults with stretches of play, and Finish stops play and judges the
 * collected logs. Progress is read from the current table's log, and whether play runs from which
 * button the assistant shows. Problem records a failure in the shared figures, and a non-empty
 * problem list ends the loops in Run.
 */
#include "soak_session.h"

#include "desktop_faults.h"
#include "run_settings.h"
#include "run_start.h"
#include "site_log_judge.h"
#include "tests/support/process_status.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

namespace soak {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 100ms;
// Places for the game window's inside, tried in turn; those that would overlap the assistant's
// window or leave the screen are passed over.
constexpr POINT kTablePlaces[] = {{900, 100}, {600, 260}, {300, 20}, {780, 0}, {450, 150}};
// The outer size of the practice table's window with a frame, for choosing its places.
constexpr SIZE kTableOuterSize{1010, 790};

int Count(std::string_view text, std::string_view what)
{
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// Decision lines in the complete lines of a site's log.
int DecisionsIn(std::string_view log)
{
    // Text after the last newline may be half written, so it is left out; a decision there is
    // counted once its line is complete.
    const std::size_t end = log.rfind('\n');
    return end == std::string_view::npos ? 0 : Count(log.substr(0, end), "\"type\":\"decision\"");
}

// What is left of `bound` counted from `from`; zero once it has passed.
std::chrono::milliseconds Remaining(std::chrono::steady_clock::time_point from, std::chrono::milliseconds bound)
{
    // With a bound of 4000 ms and 1500 ms gone, 2500 ms are left; without the clamp a late caller
    // would get a negative wait.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - from);
    return std::max(bound - elapsed, std::chrono::milliseconds(0));
}

}  // namespace

SoakSession::SoakSession(const SoakPlan& plan) : m_plan(plan), m_folder("euchre-soak") {}

SoakFigures SoakSession::Run()
{
    // The faults come from the start, so that the program has met each of them by the end of the
    // first game, where its memory is first measured.
    if (Start()) {
        // The faults are taken in list order and repeated per round: with ten faults and two
        // rounds, injected runs from 0 to 19, and 13 picks index 3 again. The first problem ends
        // the loop early.
        std::size_t injected = 0;
        const std::size_t faultsToInject = kFaults.size() * static_cast<std::size_t>(m_plan.rounds);
        while (injected < faultsToInject && m_figures.problems.empty()) {
            const Fault& fault = kFaults[injected % kFaults.size()];
            ++m_figures.faultsInjected[fault.name];
            Note(std::string("fault: ") + fault.name);
            (this->*fault.inject)();
            NoteStrayClicks();
            ++injected;
            PlayOn(m_plan.playBetweenFaults);
        }
        // Closing the game window ends the game in progress: the games come after the faults.
        while (GamesEnded() < m_plan.games && m_figures.problems.empty()) PlayOn(m_plan.playBetweenFaults);
        // Waits even when the plan asks for no games, since the start figure needs one ended game.
        if (m_figures.problems.empty() && AwaitFirstGame()) {
            MeasureMemoryAtFirstGame();
            if (const std::optional<long> rss = test_support::ProcessStatusKilobytes(m_assistant->Pid(), "VmRSS"))
                m_figures.rssEndKb = *rss;
        }
    }
    // Reached after a failed Start too, so Finish tests each pointer before using it.
    Finish();
    return m_figures;
}

void SoakSession::MeasureMemoryAtFirstGame()
{
    // Zero means not measured yet, which lets PlayOn call this on each poll and still keep the
    // first figure.
    if (m_figures.rssStartKb != 0 || GamesEnded() < 1) return;
    if (const std::optional<long> rss = test_support::ProcessStatusKilobytes(m_assistant->Pid(), "VmRSS")) {
        m_figures.rssStartKb = *rss;
        Note("the first game has ended; the program's resident memory: " + std::to_string(*rss) + " kB");
    }
}

bool SoakSession::Start()
{
    if (!m_user.Opened()) {
        Problem("the display could not be opened: " + m_user.Status());
        return false;
    }
    const SIZE screen = m_user.Desktop().ScreenSize();
    m_floor = std::make_unique<ClickCatcher>(ClickCatcher::Layer::kUnderEverything, RECT{0, 0, screen.cx, screen.cy});
    if (!m_floor->Shown()) {
        Problem("the window under every window could not be shown");
        return false;
    }
    const std::filesystem::path assistantFolder = m_folder.Path() / "assistant";
    std::filesystem::create_directory(assistantFolder);
    m_assistant = std::make_unique<e2e::AssistantProgram>(m_plan.assistantProgram, e2e::PlayOptions(), assistantFolder);
    if (!m_assistant->Problem().empty()) {
        Problem(m_assistant->Problem());
        return false;
    }
    const std::optional<HWND> assistantWindow = m_user.AwaitWindow(e2e::kAssistantTitle, e2e::kWindowTimeout);
    if (!assistantWindow) {
        Problem("the assistant's window did not show up");
        return false;
    }
    // The user keeps the assistant in the top-left corner, out of the game window's way.
    const bool placed = MoveWindow(*assistantWindow, POINT{0, 0}) &&
                        e2e::WaitUntil(
                            [&] {
                                const std::optional<RECT> rect = m_user.WindowRect(*assistantWindow);
                                // The window manager may keep the frame a few pixels off the corner.
                                constexpr int kNearCorner = 50;
                                return rect && rect->left < kNearCorner && rect->top < kNearCorner;
                            },
                            e2e::kWindowTimeout);
    const std::optional<RECT> assistantRect = m_user.WindowRect(*assistantWindow);
    if (!placed || !assistantRect) {
        Problem("the assistant's window could not be moved to the top-left corner");
        return false;
    }
    // Stored before the table starts, because NextTablePlace checks its places against this
    // rectangle.
    m_assistantRect = *assistantRect;
    m_assistantHwnd = *assistantWindow;
    StartTableProgram();
    e2e::StartedRun run = e2e::StartRun(m_user, m_table->WindowTitle());
    if (!run.problem.empty()) {
        Problem(run.problem);
        return false;
    }
    m_tableWindow = run.tableWindow;
    m_assistantWindow = std::move(run.assistant);
    NotePressesAgain(run.autoplay);
    return true;
}

void SoakSession::StartTableProgram()
{
    // CloseGameWindow has set its table aside and cleared m_table already; the test keeps that log
    // from being stored and judged twice.
    if (m_table) SetTableAside();
    const std::filesystem::path folder = m_folder.Path() / ("table-" + std::to_string(++m_tablesStarted));
    std::filesystem::create_directory(folder);
    e2e::PracticeTableSettings settings = e2e::BriskTable(static_cast<std::uint64_t>(6 + m_tablesStarted));
    settings.windowAt = NextTablePlace();
    settings.resizable = true;
    m_table = std::make_unique<e2e::PracticeTableProgram>(m_plan.tableProgram, settings, folder);
}

bool SoakSession::StartTable()
{
    StartTableProgram();
    const std::optional<HWND> window = m_user.AwaitWindow(m_table->WindowTitle(), e2e::kWindowTimeout);
    if (!window) {
        Problem("no window \"" + m_table->WindowTitle() + "\" showed up");
        return false;
    }
    // The new window's handle must replace the closed one's, because the rectangle lookups and the
    // window commands of later faults go through it.
    m_tableWindow = *window;
    return true;
}

bool SoakSession::AwaitFirstGame()
{
    const bool ended =
        e2e::WaitUntil([&] { return GamesEnded() >= 1 || !m_figures.problems.empty(); }, e2e::kLongestGame);
    if (!ended) Problem("the first game did not end within " + std::to_string(e2e::kLongestGame.count()) + " minutes");
    return ended && m_figures.problems.empty();
}

void SoakSession::PlayOn(std::chrono::milliseconds duration)
{
    const auto end = Clock::now() + duration;
    // The stall clock starts afresh with each call, so time spent in a fault does not count
    // towards it.
    int decisions = Decisions();
    auto lastDecision = Clock::now();
    while (Clock::now() < end) {
        if (!m_assistant->Running() || !m_table->Running()) {
            Problem(m_assistant->Running() ? "the practice table ended" : "the assistant ended");
            return;
        }
        MeasureMemoryAtFirstGame();
        NoteStrayClicks();
        if (const int now = Decisions(); now != decisions) {
            decisions = now;
            lastDecision = Clock::now();
        } else if (Clock::now() - lastDecision > e2e::kStallTimeout) {
            Problem("play stalled: no decision for " + std::to_string(e2e::kStallTimeout.count()) + " s");
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

void SoakSession::Finish()
{
    // m_assistantWindow is set once Start has got through, so a run that failed earlier has no
    // button to press. Play is stopped first so that the last table's log can settle.
    if (m_assistantWindow && !PressButtonUntil(e2e::kStopButtonFaces, e2e::kStartButtonFaces))
        Problem("the Stop button could not be pressed at the end");
    // A table closed during play may end its log with the first half of a double click that the
    // close cut off; the last table's log settles once play has stopped.
    for (const std::string& log : m_closedTableLogs) Judge(e2e::JudgeSiteLog(log, e2e::LogState::kStillWritten));
    if (m_table) {
        e2e::WaitUntil(
            [&] { return !e2e::JudgeSiteLog(m_table->LogText(), e2e::LogState::kStillWritten).clickPending; },
            e2e::kLogSettleTimeout);
        Judge(e2e::JudgeSiteLog(m_table->LogText(), e2e::LogState::kFinished));
    }
    if (m_floor) m_figures.strayClicks = m_floor->Presses();
    if (m_figures.strayClicks != 0)
        Problem(std::to_string(m_figures.strayClicks) + " clicks landed outside every program's window");
    if (m_assistant && !m_assistant->Running())
        Problem("the assistant was not running at the end:\n" + m_assistant->Output());
    // Comes last so that the saved journal holds the problems noted above.
    KeepFilesForInspection();
}

void SoakSession::NoteStrayClicks()
{
    if (!m_floor) return;
    // Presses gives a running total, so the difference is what is new: 5 now with 3 noted before
    // reports 2.
    if (const int presses = m_floor->Presses(); presses != m_strayClicksNoted) {
        Note(std::to_string(presses - m_strayClicksNoted) + " click(s) landed outside every program's window");
        m_strayClicksNoted = presses;
    }
}

void SoakSession::Judge(const e2e::SiteLogVerdict& verdict)
{
    m_figures.games += verdict.games;
    m_figures.decisions += verdict.decisions;
    m_figures.ignoredClicks += verdict.ignoredClicks;
    for (const std::string& fault : verdict.faults) Problem("the site's log: " + fault);
}

// Keeps the table's log and its count of ended games before the table is replaced or closed.
// GamesEnded needs the count during the run; Finish judges the stored log again for the figures.
// The log is judged before it is moved from.
void SoakSession::SetTableAside()
{
    std::string log = m_table->LogText();
    m_closedTableGames += e2e::JudgeSiteLog(log, e2e::LogState::kStillWritten).games;
    m_closedTableLogs.push_back(std::move(log));
}

// Takes play as resumed when the current table's decision count passes `before`, which the caller
// reads beforehand from the same table. The bound runs from clearedAt, not from this call: with
// 10000 ms allowed and 3000 ms already spent, 7000 ms remain.
void SoakSession::ExpectResume(const char* fault, Clock::time_point clearedAt, int before,
                               std::chrono::milliseconds bound)
{
    if (!e2e::WaitUntil([&] { return Decisions() > before; }, Remaining(clearedAt, bound))) {
        Problem(std::string("play did not resume within ") + std::to_string(bound.count()) + " ms after: " + fault);
        return;
    }
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clearedAt);
    ++m_figures.resumes;
    Note("play resumed after " + std::to_string(delay.count()) + " ms");
    m_figures.longestResume = std::max(m_figures.longestResume, delay);
    // One new decision could come from a cycle already under way, so the Stop button must also
    // still be showing.
    if (!m_assistantWindow->FindButton(e2e::kStopButtonFaces))
        Problem(std::string("automatic play stopped after: ") + fault);
}

// Waits for the Start button to show and returns the time that took, or nothing after recording a
// problem. When quietFrom is given, the decision count is sampled at the first poll past that
// moment and must not have changed by the end. A stop that comes before quietFrom leaves no
// sample, and the check is skipped.
std::optional<std::chrono::milliseconds> SoakSession::ExpectStop(const char* fault, Clock::time_point faultAt,
                                                                 std::optional<Clock::time_point> quietFrom,
                                                                 std::chrono::milliseconds bound)
{
    int decisionsAtQuiet = -1;
    const bool stopped = e2e::WaitUntil(
        [&] {
            if (decisionsAtQuiet < 0 && quietFrom && Clock::now() >= *quietFrom) decisionsAtQuiet = Decisions();
            return PlayStopped();
        },
        Remaining(faultAt, bound));
    if (!stopped) {
        Problem(std::string("automatic play did not stop within ") + std::to_string(bound.count()) +
                " ms after: " + fault);
        return std::nullopt;
    }
    const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - faultAt);
    ++m_figures.stops;
    Note("play stopped after " + std::to_string(delay.count()) + " ms");
    m_figures.longestStop = std::max(m_figures.longestStop, delay);
    if (decisionsAtQuiet >= 0 && Decisions() != decisionsAtQuiet)
        Problem(std::string("the program acted at the table after: ") + fault);
    return delay;
}

bool SoakSession::PlayStopped() const { return m_assistantWindow->FindButton(e2e::kStartButtonFaces).has_value(); }

void SoakSession::ExpectStatus(const char* fault, const std::string& expected)
{
    // The stop may follow a worker cycle that read the table just before the fault, so the pane
    // may first say what that reading saw; the next reading of the program says what it sees now.
    // A bound for a loaded machine: the pane's text is polled for.
    constexpr auto kStatusTimeout = 10s;
    std::optional<std::string> shown;
    const bool showsExpected = e2e::WaitUntil(
        [&] {
            RECT where;
            shown = m_statusPane.Read(m_user.CaptureWindow(m_assistantHwnd, where));
            return shown == expected;
        },
        kStatusTimeout);
    if (!showsExpected)
        Problem(std::string("after: ") + fault + ", the status pane showed \"" + shown.value_or("(none of its texts)") +
                "\", not \"" + expected + "\"");
}

void SoakSession::ExpectWindowLeftAlone(const char* fault, Clock::time_point faultAt,
                                        const std::function<bool()>& asLeft)
{
    // Longer than the keep-in-front period of 5 s.
    constexpr auto kWatch = 6s;
    // The 6 s run from the fault, so time spent in the checks before this call counts: after 2 s
    // of them, about 4 s of watching remain.
    while (Clock::now() < faultAt + kWatch) {
        if (!asLeft()) {
            Problem(std::string("the program restored the game window after: ") + fault);
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

std::optional<SoakSession::Clock::time_point> SoakSession::PressAutoplay()
{
    const std::optional<Clock::time_point> pressedAt = PressButtonUntil(e2e::kStartButtonFaces, e2e::kStopButtonFaces);
    if (!pressedAt) Problem("the Autoplay button could not be found or did not start automatic play");
    return pressedAt;
}

std::optional<SoakSession::Clock::time_point> SoakSession::PressButtonUntil(const std::vector<int>& pressFaces,
                                                                            const std::vector<int>& awaitFaces)
{
    const std::optional<e2e::ButtonPress> press =
        m_assistantWindow->PressButtonUntil(pressFaces, awaitFaces, TableRectOrNone());
    if (!press) return std::nullopt;
    NotePressesAgain(*press);
    return press->pressedAt;
}

void SoakSession::NotePressesAgain(const e2e::ButtonPress& press)
{
    for (int again = 1; again < press.presses; ++again)
        Note("a press of a button of the program did not take; pressed again");
}

void SoakSession::Problem(const std::string& text)
{
    m_figures.problems.push_back(text);
    Note("problem: " + text);
}

void SoakSession::Note(const std::string& text)
{
    // The line is built once and sent to both the journal and the log stream; the decision count
    // in it is that of the current table, 0 when there is none.
    const auto sinceStart = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_startedAt);
    std::ostringstream line;
    line << sinceStart.count() << " ms, " << Decisions() << " decisions: " << text << '\n';
    m_journal << line.str();
    // A long run shows how it goes while it runs.
    std::clog << line.str() << std::flush;
}

void SoakSession::KeepFilesForInspection() const
{
    const char* keepFolder = std::getenv("EUCHRE_SOAK_KEEP_DIR");
    if (keepFolder == nullptr || *keepFolder == '\0') return;
    // The temporary stream closes at the end of this statement, so the journal is complete before
    // the folder is copied.
    std::ofstream(m_folder.Path() / "journal.txt") << m_journal.str();
    // The error-code overload keeps a failed copy from throwing, so the run's figures still reach
    // the caller.
    std::error_code ignored;
    std::filesystem::copy(m_folder.Path(), keepFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ignored);
}

// Covers the current table alone, so it starts again from 0 with a new table; a count kept for
// comparison must come from the same one.
int SoakSession::Decisions() const { return m_table ? DecisionsIn(m_table->LogText()) : 0; }

int SoakSession::GamesEnded() const
{
    // Adds the games of tables set aside, so the total does not drop when a table is closed.
    // Between SetTableAside and the table's removal its games would be counted twice, so no call
    // belongs there.
    const int games = m_table ? e2e::JudgeSiteLog(m_table->LogText(), e2e::LogState::kStillWritten).games : 0;
    return m_closedTableGames + games;
}

std::optional<RECT> SoakSession::TableRect() const { return m_user.WindowRect(m_tableWindow); }

RECT SoakSession::TableRectOrNone() const { return TableRect().value_or(RECT{}); }

POINT SoakSession::NextTablePlace()
{
    const SIZE screen = m_user.Desktop().ScreenSize();
    static_assert(std::size(kTablePlaces) > 0);
    for (std::size_t tried = 0; tried < std::size(kTablePlaces); ++tried) {
        // The counter moves on past rejected places too and is kept between calls, so successive
        // tables and moves go to different places where more than one fits. On a 1920 by 1080
        // screen the first place gives an outer rectangle ending at 1910, 890, which is inside.
        const POINT place = kTablePlaces[m_placesUsed++ % std::size(kTablePlaces)];
        const RECT outer{place.x, place.y, place.x + kTableOuterSize.cx, place.y + kTableOuterSize.cy};
        if (!RectsOverlap(outer, m_assistantRect) && outer.right <= screen.cx && outer.bottom <= screen.cy)
            return place;
    }
    return kTablePlaces[0];
}

POINT SoakSession::FreeScreenPoint() const
{
    const SIZE screen = m_user.Desktop().ScreenSize();
    const std::optional<RECT> table = TableRect();
    // Tries bottom left, bottom right and top left, 20 pixels in: on a 1920 by 1080 screen (20,
    // 1060), (1900, 1060) and (20, 20). A point inside either window is passed over; when all
    // three are, the bottom middle, here (960, 1075), is the last resort.
    for (const POINT point : {POINT{20, screen.cy - 20}, POINT{screen.cx - 20, screen.cy - 20}, POINT{20, 20}}) {
        if (!PtInRect(m_assistantRect, point) && (!table || !PtInRect(*table, point))) return point;
    }
    return POINT{screen.cx / 2, screen.cy - 5};
}

}  // namespace soak
