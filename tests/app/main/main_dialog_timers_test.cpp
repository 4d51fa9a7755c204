// The main dialog's timers, driven by direct calls of the timer handler and a fake tick count.
#include "tests/app/main/main_dialog_fixture.h"

namespace app_test {
namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

// The hint road with hints not always on: the move lists are not compared.
const Calls kHintRoad{"FindGameWindow", "SnapshotMoves", "DecideAndAct"};

// The flag is set directly on the board, so no worker is started. During automatic play the poll
// must make no recorded board call, not even the search for the window, yet still bring the status
// pane up to date.
TEST_F(MainDialogTest, PollDuringAutomaticPlayOnlyRefreshes)
{
    Open();
    Board().m_bAutoPlay = TRUE;
    Board().status = "Playing";
    Dlg().OnTimer(app::TIMER_POLL);
    EXPECT_EQ(Board().calls, Calls{});
    EXPECT_EQ(Pane(0), "Playing");
}

// A failed search ends the poll before SnapshotMoves and DecideAndAct.
TEST_F(MainDialogTest, PollWithoutAGameWindowOnlyShowsTheStatus)
{
    Open();
    Board().findGameWindowResult = false;
    Board().status = "Game Not Found";
    Dlg().OnTimer(app::TIMER_POLL);
    EXPECT_EQ(Board().calls, Calls{"FindGameWindow"});
    EXPECT_EQ(Pane(0), "Game Not Found");
}

struct PollWaitCase {
    const char* name;
    DWORD lastActionTick;
    DWORD now;
    int postActionDelayMs;
    Calls calls;
};

// Reading starts only when the elapsed time exceeds the wait: 70 ms still waits, 71 reads. A
// card's delay of 500 replaces the 70 and is not added to it, since 501 already reads. Elapsed
// time is an unsigned difference, so it survives the wrap of the tick count: 0x20 - 0xFFFFFFF0 is
// 0x30, or 48 ms.
TEST_F(MainDialogTest, PollReadsOnlyOnceTheWaitAfterTheLastActionHasPassed)
{
    Open();
    const std::vector<PollWaitCase> cases{
        {"within 70 ms", 5000, 5070, 0, {"FindGameWindow"}},
        {"past 70 ms", 5000, 5071, 0, kHintRoad},
        {"within a card's 500 ms", 5000, 5500, 500, {"FindGameWindow"}},
        {"past a card's 500 ms", 5000, 5501, 500, kHintRoad},
        {"wrapped tick, 48 ms since", 0xFFFFFFF0, 0x20, 0, {"FindGameWindow"}},
        {"wrapped tick, 112 ms since", 0xFFFFFFF0, 0x60, 0, kHintRoad},
    };
    for (const PollWaitCase& c : cases) {
        Board().m_dwLastActionTick = c.lastActionTick;
        Board().m_nPostActionDelay = c.postActionDelayMs;
        m_clock.SetTickCount(c.now);
        Dlg().OnTimer(app::TIMER_POLL);
        // The search for the window happens even while waiting; the wait holds back just the
        // reading. Taking the calls also empties the record for the next case.
        EXPECT_EQ(Board().TakeCalls(), c.calls) << c.name;
    }
}

struct HintRoadCase {
    const char* name;
    bool alwaysHint;
    bool readOk;
    bool movesUnchanged;
    bool hintShown;
};

// A new hint needs three things together: hints set to stay on, a successful read and a changed
// move list. A failed read shows nothing even though the lists are not reported as equal.
TEST_F(MainDialogTest, PollShowsTheHintOnlyWhenTheMovesChangedWithHintsAlwaysOn)
{
    const std::vector<HintRoadCase> cases{
        {"changed, hints always on", true, true, false, true},
        {"unchanged, hints always on", true, true, true, false},
        {"changed, hints not always on", false, true, false, false},
        {"failed read, hints always on", true, false, false, false},
    };
    for (const HintRoadCase& c : cases) {
        m_dialog.reset();
        WriteSettings(c.alwaysHint ? "AlwaysHint=1" : "AlwaysHint=0");
        Open();
        Dlg().OnTimer(app::TIMER_HINT_DISPLAY);  // the hint shown at start-up has ended
        // With hints always on, the timer tick above leaves the flag set, so it is cleared by
        // hand; otherwise a leftover hint would pass for a new one.
        Board().m_bShowHint = false;
        // Clicking is switched on beforehand, so the false expected at the decision must come from
        // the poll itself.
        Board().m_bPlayMoves = true;
        Board().m_nPostActionDelay = 100;
        Board().decideAndActResult = c.readOk;
        Board().movesUnchangedResult = c.movesUnchanged;
        Board().clickFlagAtDecide.clear();
        Dlg().OnTimer(app::TIMER_POLL);

        EXPECT_EQ(Board().clickFlagAtDecide, std::vector<bool>{false}) << c.name << ": the poll never clicks";
        EXPECT_EQ(Board().m_bShowHint.load(), c.hintShown) << c.name;
        // The poll shows its hint for 1000 ms plus the board's delay, here 1000 + 100. No hint
        // means no timer, hence the empty optional.
        EXPECT_EQ(TimerPeriod(app::TIMER_HINT_DISPLAY), c.hintShown ? std::optional<DWORD>(1100) : std::nullopt)
            << c.name;
    }
}

TEST_F(MainDialogTest, HintDisplayEndsTheHintUnlessHintsAreAlwaysOn)
{
    for (const bool alwaysHint : {false, true}) {
        m_dialog.reset();
        WriteSettings(alwaysHint ? "AlwaysHint=1" : "AlwaysHint=0");
        Open();
        Board().m_nPostActionDelay = 500;
        Dlg().OnShowHint();
        // A hint asked for by the user lasts 2000 ms plus the delay, here 2000 + 500, which is
        // 1000 longer than one shown by the poll.
        EXPECT_EQ(TimerPeriod(app::TIMER_HINT_DISPLAY), 2500u);
        Dlg().OnTimer(app::TIMER_HINT_DISPLAY);
        // With hints always on the tick stops its timer but leaves the hint standing.
        EXPECT_EQ(Board().m_bShowHint.load(), alwaysHint);
        EXPECT_FALSE(Dlg().Timers().IsSet(app::TIMER_HINT_DISPLAY)) << "one tick only";
    }
}

// The game window is raised only if automatic play is on, the mouse is free and the remembered
// handle still names an existing window.
TEST_F(MainDialogTest, KeepInFrontRaisesTheGameWindowOnlyDuringPlayWithTheMouseFree)
{
    Open();
    const HWND game = AddGameWindow();
    platform::SimWindowParams other;
    other.title = "Other";
    other.rect = RECT{0, 0, 50, 50};
    const HWND cover = m_desktop.AddWindow(other);

    struct Case {
        const char* name;
        BOOL autoPlay;
        bool mouseFree;
        HWND lastGameWindow;
        HWND topAfter;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"not playing", FALSE, true, game, cover},
        {"mouse held", TRUE, false, game, cover},
        {"no game window", TRUE, true, kNoWindow, cover},
        {"a window that has gone", TRUE, true, game + 1000, cover},
        {"playing, mouse free", TRUE, true, game, game},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cover goes back on top before each case, so the order found afterwards is the work
        // of this tick alone.
        m_desktop.BringWindowToTop(cover);
        Board().m_bAutoPlay = c.autoPlay;
        Board().mouseFree = c.mouseFree;
        Board().m_hLastGameWnd = c.lastGameWindow;
        Dlg().OnTimer(app::TIMER_KEEP_IN_FRONT);
        EXPECT_EQ(m_desktop.TopLevelWindows().front(), c.topAfter) << c.name;
    }
    // This looks at what the last case left behind, so the case that raises the game window has to
    // stay last in the table.
    EXPECT_EQ(m_desktop.ForegroundWindow(), game);
}

// Automatic play running over a game window, with the worker's cycles counted by the test.
class SupervisorTest : public MainDialogTest {
protected:
    void SetUp() override
    {
        // Open must come first, because AddGameWindow writes the handle into the board that Open
        // creates.
        Open();
        m_game = AddGameWindow();
        Dlg().OnStartStop();
        // Drops the calls made by starting play, so tests see just those of their own ticks.
        Board().TakeCalls();
    }

    // One supervisor tick after `cycles` completed worker cycles.
    void Tick(int cycles = 1)
    {
        // The test plays the worker's part here: the supervisor reads this count to learn whether
        // a cycle has finished since its last tick.
        Board().m_nCycleCount = cycles;
        Dlg().OnTimer(app::TIMER_AUTOPLAY);
    }

    bool Stopped() const { return !m_dialog->IsRunning(); }

    HWND m_game = kNoWindow;
};

// The window is already gone at the first tick, yet play goes on, because the rules wait for a
// completed cycle. The same state stops play as soon as one cycle is counted.
TEST_F(SupervisorTest, WithoutACompletedCycleNoRuleIsApplied)
{
    m_desktop.DestroyWindow(m_game);
    Board().status = "Playing";
    Tick(0);
    EXPECT_FALSE(Stopped());
    EXPECT_EQ(Pane(0), "Playing");
    Tick(1);
    EXPECT_TRUE(Stopped());
    EXPECT_EQ(Board().m_nCycleCount.load(), 0) << "the count is taken and emptied";
}

// Covering is judged differently from hiding: the cover spans 0 to 1000 both ways and so hides the
// game at 100,100 to 900,700 entirely, but play continues.
TEST_F(SupervisorTest, TheGameWindowClosedHiddenOrMinimisedStopsPlayButCoveredDoesNot)
{
    struct Case {
        const char* name;
        std::function<void(platform::SimDesktop&, HWND)> change;
        bool stops;
    };
    const std::vector<Case> cases{
        {"covered",
         [](platform::SimDesktop& d, HWND) {
             platform::SimWindowParams cover;
             cover.title = "Cover";
             cover.rect = RECT{0, 0, 1000, 1000};
             d.AddWindow(cover);
         },
         false},
        {"closed", [](platform::SimDesktop& d, HWND w) { d.DestroyWindow(w); }, true},
        {"hidden", [](platform::SimDesktop& d, HWND w) { d.ShowWindow(w, false); }, true},
        {"minimised", [](platform::SimDesktop& d, HWND w) { d.SetMinimized(w, true); }, true},
        {"never found", [this](platform::SimDesktop&, HWND) { Board().m_hLastGameWnd = kNoWindow; }, true},
    };
    for (const Case& c : cases) {
        m_dialog.reset();
        // The framework runs SetUp once per test, so the later rounds call it themselves for a
        // fresh dialog, a new game window and running play. The simulated desktop keeps the
        // windows of earlier rounds.
        SetUp();
        Board().status = "Game Not Found";
        c.change(m_desktop, m_game);
        Tick();
        EXPECT_EQ(Stopped(), c.stops) << c.name;
        EXPECT_EQ(Pane(0), "Game Not Found") << c.name << ": a supervisor tick ends with the board's status";
        if (c.stops) {
            // Stopping makes exactly one board call, which asks the worker to end with a
            // notification.
            EXPECT_EQ(Board().TakeCalls(), Calls{"StopThread notify"}) << c.name;
        }
    }
}

// The hold is timed from the first tick at the cursor's place. Fourteen steps of 200 ms give 2800
// and play goes on; the step to 3000 stops it, so the limit is inclusive.
TEST_F(SupervisorTest, HoldingThePrimaryButtonStillForThreeSecondsStopsPlay)
{
    m_desktop.SetCursorPos(POINT{400, 300});
    m_desktop.SetKeyDown(platform::VK_LBUTTON, true);
    Tick();  // the first sample only moves the anchor from (0, 0)
    for (int ms = 200; ms < 3000; ms += 200) {
        m_clock.Advance(200);
        // The cursor drifts by one pixel every 400 ms, 7 in all by 2800 ms. Such a small movement
        // still counts as holding still and must not restart the timing.
        m_desktop.SetCursorPos(POINT{400 + ms / 400, 300});
        Tick();
        ASSERT_FALSE(Stopped()) << ms;
    }
    m_clock.Advance(200);
    Tick();
    EXPECT_TRUE(Stopped());
}

// The key codes name the physical buttons, so with the buttons swapped the right one is the
// primary. Five seconds on the left one must neither stop play nor count towards the later hold.
TEST_F(SupervisorTest, TheSwappedPrimaryButtonCounts)
{
    m_desktop.SetButtonsSwapped(true);
    m_desktop.SetKeyDown(platform::VK_LBUTTON, true);  // now the secondary button: no hold
    Tick();
    m_clock.Advance(5000);
    Tick();
    EXPECT_FALSE(Stopped());
    m_desktop.SetKeyDown(platform::VK_RBUTTON, true);
    // This tick starts the timing of the new hold; the 3000 ms are measured from here.
    Tick();
    m_clock.Advance(3000);
    Tick();
    EXPECT_TRUE(Stopped());
}

struct LimitCase {
    int playTime;
    std::chrono::seconds elapsed;
    bool stops;
};

// Choices 1 to 5 double from 1 hour to 16, and 6 means 24 hours. The values 0, 7 and -1 set no
// limit, so even 100 hours do not stop play. Reaching the limit exactly is enough: 1 hour stops,
// one second less does not.
TEST_F(MainDialogTest, TheClockShowsTheElapsedTimeAndAppliesThePlayLimit)
{
    // clang-format off
    const std::vector<LimitCase> cases{
        {0, 100h, false},   {1, 1h - 1s, false}, {1, 1h, true},    {2, 2h, true},  {3, 4h - 1s, false},
        {3, 4h, true},      {4, 8h, true},       {5, 16h, true},   {6, 24h, true}, {6, 23h, false},
        {7, 100h, false},   {-1, 100h, false},
    };
    // clang-format on
    for (const LimitCase& c : cases) {
        m_dialog.reset();
        WriteSettings("AlwaysHint=0\nPlayTime=" + std::to_string(c.playTime));
        Open();
        Dlg().OnStartStop();
        EXPECT_EQ(Pane(1), "00:00:00");
        const auto start = m_now;
        // The dialog reads the time through a hook that returns m_now, so moving this value is all
        // it takes to let hours pass.
        m_now += c.elapsed;
        Dlg().OnTimer(app::TIMER_CLOCK);
        EXPECT_EQ(!Dlg().IsRunning(), c.stops) << c.playTime << " after " << c.elapsed.count() << " s";
        if (c.stops) {
            EXPECT_EQ(Pane(0), "Monitoring game");
        }
        // Put back so that each case starts from the same calendar time.
        m_now = start;
    }
}

// The pane shows the hours modulo 24, so 25:02:03 reads 01:02:03. The play limit therefore has to
// use the full elapsed time: after 24 hours the shown hours are back at zero.
TEST_F(MainDialogTest, TheClockHoursWrapAfterADay)
{
    Open();
    Dlg().OnStartStop();
    m_now += 25h + 2min + 3s;
    Dlg().OnTimer(app::TIMER_CLOCK);
    EXPECT_EQ(Pane(1), "01:02:03");
}

struct RereadCase {
    const char* name;
    std::deque<bool> seen;
    bool alwaysHint;
    int reads;
    bool hintShown;
};

// OnPlayHint itself uses up none of the scripted answers; each timer tick takes one. The limit of
// 11 is the first read plus ten more, and a table seen earlier ends the series at that read.
TEST_F(MainDialogTest, PlayHintRereadsEvery300MsAtMostTenTimesMore)
{
    const std::vector<RereadCase> cases{
        {"never seen", {}, false, 11, false},
        {"seen at the fourth read", {false, false, false, true}, false, 4, false},
        {"seen at the fourth read, hints always on", {false, false, false, true}, true, 4, true},
        {"seen at once", {true}, false, 1, false},
    };
    for (const RereadCase& c : cases) {
        m_dialog.reset();
        WriteSettings(c.alwaysHint ? "AlwaysHint=1" : "AlwaysHint=0");
        Open();
        Dlg().OnTimer(app::TIMER_HINT_DISPLAY);
        // The start-up hint is removed first, so a hint seen at the end was shown by a re-read.
        Board().m_bShowHint = false;
        Board().updateGameSeesTable = c.seen;
        Dlg().OnPlayHint();
        Board().TakeCalls();
        int reads = 0;
        // The series is over when the timer is gone or has another period. The cap of 20 keeps a
        // timer that never stops from hanging the test.
        while (Dlg().Timers().PeriodMs(app::TIMER_PLAY_HINT) == std::optional<DWORD>(300) && reads < 20) {
            Dlg().OnTimer(app::TIMER_PLAY_HINT);
            ++reads;
        }
        EXPECT_EQ(reads, c.reads) << c.name;
        EXPECT_EQ(Board().m_bShowHint.load(), c.hintShown) << c.name;
        if (!c.hintShown) {
            EXPECT_TRUE(Board().m_bPlayMoves) << c.name << ": the re-reads leave clicking on";
        }
    }
}

}  // namespace
}  // namespace app_test
