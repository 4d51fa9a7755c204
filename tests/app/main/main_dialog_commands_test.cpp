// Start and Stop, Show Hint and Play Hint.
#include "tests/app/main/main_dialog_fixture.h"

namespace app_test {
namespace {

using Calls = std::vector<std::string>;

// The normal faces of the Start button: Autoplay while automatic play is off, Stop while it runs.
constexpr int kAutoplayFace = 56;
constexpr int kStopFace = 70;

TEST_F(MainDialogTest, StartSetsTheTimersAndTheWorkerAndStopUndoesIt)
{
    WriteSettings("AlwaysHint=0\nPlaySpeed=200");
    Open();
    Board().status = "Playing";
    Dlg().OnPlayHint();  // leaves a re-read pending, which Stop ends

    Dlg().OnStartStop();
    EXPECT_TRUE(Dlg().IsRunning());
    EXPECT_EQ(Board().m_bAutoPlay.load(), TRUE);
    // The PlaySpeed of 200 reaches both the board's step interval and the autoplay timer, while
    // the clock keeps its own period of 1000.
    EXPECT_EQ(Board().m_nStepInterval.load(), 200);
    EXPECT_EQ(TimerPeriod(app::TIMER_AUTOPLAY), 200u);
    EXPECT_EQ(TimerPeriod(app::TIMER_CLOCK), 1000u);
    EXPECT_EQ(Pane(1), "00:00:00");
    EXPECT_EQ(Pane(0), "Playing");
    EXPECT_TRUE(ShowsFace(app::IDC_START, kStopFace));
    EXPECT_TRUE(Dlg().Button(app::IDC_START).isEnabled());
    EXPECT_FALSE(Dlg().Button(app::IDC_SHOW_HINT).isEnabled());
    EXPECT_FALSE(Dlg().Button(app::IDC_PLAY_HINT).isEnabled());
    // The list reaches back to the Play Hint above, whose read and clearing of the moves come
    // first. Start itself adds only StartThread.
    EXPECT_EQ(Board().TakeCalls(), (Calls{"DecideAndAct", "ClearMoves", "StartThread"}));

    Dlg().OnStartStop();
    EXPECT_FALSE(Dlg().IsRunning());
    EXPECT_EQ(Board().m_bAutoPlay.load(), FALSE);
    for (const UINT timer : {app::TIMER_AUTOPLAY, app::TIMER_CLOCK, app::TIMER_PLAY_HINT})
        EXPECT_FALSE(Dlg().Timers().IsSet(timer)) << timer;
    // Polling outlives Stop; only the three timers above end with it.
    EXPECT_TRUE(Dlg().Timers().IsSet(app::TIMER_POLL));
    // TakeCalls emptied the list after Start, so this holds what Stop did and nothing earlier.
    EXPECT_EQ(Board().TakeCalls(), Calls{"StopThread notify"});
    // The board's status is still "Playing" here, so this text comes from Stop and not from the
    // board.
    EXPECT_EQ(Pane(0), "Monitoring game");
    EXPECT_EQ(Pane(1), "");
    EXPECT_TRUE(ShowsFace(app::IDC_START, kAutoplayFace));
    EXPECT_TRUE(Dlg().Button(app::IDC_SHOW_HINT).isEnabled());
    EXPECT_TRUE(Dlg().Button(app::IDC_PLAY_HINT).isEnabled());

    Dlg().RefreshBoard();
    EXPECT_EQ(Pane(0), "Playing") << "the next refresh shows the board's status again";
}

// Goes through the button itself, so a lost connection to the handler shows up here. click() does
// nothing on a disabled button, so the second click also needs Start to have left it enabled.
TEST_F(MainDialogTest, TheStartButtonRunsStartAndStop)
{
    Open();
    Dlg().Button(app::IDC_START).click();
    EXPECT_TRUE(Dlg().IsRunning());
    Dlg().Button(app::IDC_START).click();
    EXPECT_FALSE(Dlg().IsRunning());
}

TEST_F(MainDialogTest, ShowHintReadsWithoutClickingAndShowsTheHintWhateverTheRead)
{
    Open();
    for (const bool readOk : {true, false}) {
        Board().decideAndActResult = readOk;
        // Set to the opposite of what is expected, so that clicking found off, and the hint found
        // on, must be the work of the button.
        Board().m_bPlayMoves = true;
        Board().m_bShowHint = false;
        Board().m_nPostActionDelay = 500;
        Board().status = readOk ? "Playing" : "Game Not Found";
        // The board adds to this list at every read, so without clearing it the second pass would
        // find two entries.
        Board().clickFlagAtDecide.clear();
        Dlg().Button(app::IDC_SHOW_HINT).click();
        EXPECT_EQ(Board().clickFlagAtDecide, std::vector<bool>{false}) << readOk;
        EXPECT_TRUE(Board().m_bShowHint) << readOk;
        // With a post-action delay of 500 the hint's timer is set to 2500, after a failed read as
        // well.
        EXPECT_EQ(TimerPeriod(app::TIMER_HINT_DISPLAY), 2500u) << readOk;
        EXPECT_EQ(Pane(0), Board().status) << readOk;
    }
}

struct PlayHintCase {
    const char* name;
    bool gameFound;
    bool readOk;
    bool alwaysHint;
    Calls calls;
    // False when the handle must have been reset to kNoWindow.
    bool gameWindowKept;
    bool rereadSet;
};

// Each case sets the board's state by hand, clicks once, then compares the board's calls, the
// window handle and the re-read timer. A failed read leaves the moves uncleared and sets no
// re-read.
TEST_F(MainDialogTest, PlayHintClicksOnceAndRereadsAfterASuccessfulRead)
{
    // clang-format off
    const std::vector<PlayHintCase> cases{
        {"table seen, hints not always on", true, true, false, {"DecideAndAct", "ClearMoves"}, true, true},
        {"table seen, hints always on", true, true, true, {"DecideAndAct"}, true, true},
        {"no table seen before: the window is searched afresh", false, true, false, {"DecideAndAct", "ClearMoves"},
         false, true},
        {"the read fails", true, false, false, {"DecideAndAct"}, true, false},
    };
    // clang-format on
    for (const PlayHintCase& c : cases) {
        // The old dialog goes first and the settings are written before Open, so each case starts
        // from its own AlwaysHint value.
        m_dialog.reset();
        WriteSettings(c.alwaysHint ? "AlwaysHint=1" : "AlwaysHint=0");
        Open();
        // Drops whatever was recorded while opening, so the list compared below belongs to the
        // click alone.
        Board().TakeCalls();
        Board().clickFlagAtDecide.clear();
        // Any handle other than kNoWindow will do; it makes a reset visible.
        Board().m_hGameWnd = 77;
        Board().m_bGameFound = c.gameFound;
        Board().decideAndActResult = c.readOk;
        Board().status = "Waiting";
        Dlg().Button(app::IDC_PLAY_HINT).click();
        EXPECT_EQ(Board().TakeCalls(), c.calls) << c.name;
        // One entry means one read, and true means clicking was on during it.
        EXPECT_EQ(Board().clickFlagAtDecide, std::vector<bool>{true}) << c.name;
        EXPECT_EQ(Board().m_hGameWnd.load(), c.gameWindowKept ? HWND{77} : kNoWindow) << c.name;
        EXPECT_EQ(Dlg().Timers().IsSet(app::TIMER_PLAY_HINT), c.rereadSet) << c.name;
        EXPECT_EQ(Pane(0), "Waiting") << c.name;
        EXPECT_TRUE(Board().m_bPlayMoves) << c.name << ": clicking stays on";
    }
}

}  // namespace
}  // namespace app_test
