// Window commands: clicks and the cursor over the picture, collapse and expand, minimising into
// the notification area and restoring.
#include "tests/app/main/main_dialog_fixture.h"

#include "screen/game_window_finder.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>

namespace app_test {
namespace {

using Calls = std::vector<std::string>;

// The normal faces of the Collapse button, by what pressing it does next.
constexpr int kCollapseFace = 60;
constexpr int kExpandFace = 64;

// The point is in the dialog's own coordinates. The call is the one entry the board should record
// for it, and a tracker entry carries the point unchanged.
struct ClickCase {
    QPoint at;
    std::string call;
};

// The points sit on both sides of the plaque's edges: x 181 and 209 hit while 180 and 210 miss,
// and y 149 hits while 150 misses. The right and bottom edges are therefore exclusive.
TEST_F(MainDialogTest, ClicksOnThePlaqueResetAndElsewhereGoToTheTracker)
{
    Open();
    const std::vector<ClickCase> cases{
        {{181, 75}, "ResetAndRedraw"}, {{209, 149}, "ResetAndRedraw"},  {{195, 100}, "ResetAndRedraw"},
        {{180, 75}, "Tracker 180,75"}, {{210, 100}, "Tracker 210,100"}, {{190, 150}, "Tracker 190,150"},
        {{20, 20}, "Tracker 20,20"},
    };
    for (const ClickCase& c : cases) {
        QTest::mouseClick(&Dlg(), Qt::LeftButton, Qt::NoModifier, c.at);
        // The whole list is compared, so a click that reached both the reset and the tracker would
        // fail, as would a call left over from the case before.
        EXPECT_EQ(Board().TakeCalls(), Calls{c.call}) << c.at.x() << "," << c.at.y();
    }
    QTest::mouseClick(&Dlg(), Qt::RightButton, Qt::NoModifier, QPoint(195, 100));
    EXPECT_EQ(Board().TakeCalls(), Calls{}) << "only the primary button";
}

TEST_F(MainDialogTest, TurningAlwaysOnTopOnAndOffKeepsTheWindowShownAndItsHandlePublished)
{
    WriteSettings("AlwaysHint=0\nAlwaysOnTop=1");
    Open();
    // The dialog starts with the option on, so 0, 1, 0 makes each pass a real change.
    for (const int onTop : {0, 1, 0}) {
        // The edit starts from the current options, so the command sees a change in AlwaysOnTop
        // alone.
        m_optionsEdit = Dlg().Options();
        m_optionsEdit->AlwaysOnTop = onTop;
        Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
        EXPECT_EQ(Dlg().Frame().windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop != 0) << onTop;
        EXPECT_TRUE(Dlg().Frame().isVisible()) << onTop;
        // Changing a window's flags in Qt can hide it and replace its native window, so visibility
        // and the published handle are checked again after each switch.
        EXPECT_EQ(screen::MainWindowHandle(), static_cast<HWND>(Dlg().Frame().windowHandle()->winId()))
            << onTop << ": the game-window finder knows the program's own window as it is now";
    }
}

TEST_F(MainDialogTest, TheHandCursorShowsOverThePlaqueOnly)
{
    Open();
    EXPECT_TRUE(Dlg().OnSetCursor(POINT{181, 75}));
    EXPECT_EQ(Dlg().cursor().shape(), Qt::PointingHandCursor);
    // One pixel left of the plaque the handler must return false and also put the arrow back,
    // because the hand was set just before.
    EXPECT_FALSE(Dlg().OnSetCursor(POINT{180, 75}));
    EXPECT_EQ(Dlg().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MainDialogTest, CollapseAndExpandAreExactMirrorsAndAreWrittenToTheSettings)
{
    Open();
    const UINT buttons[] = {app::IDC_START, app::IDC_SHOW_HINT, app::IDC_PLAY_HINT, app::IDC_COLLAPSE};
    std::vector<QRect> before;
    for (const UINT id : buttons) before.push_back(Dlg().Button(id).geometry());
    const QPoint framePosition = Dlg().Frame().pos();

    Dlg().Button(app::IDC_COLLAPSE).click();
    EXPECT_FALSE(Dlg().IsExpanded());
    EXPECT_FALSE(Dlg().Control(app::IDC_BOARD)->isVisible());
    // Collapsing takes 234 lines off the height, leaving 94, and the buttons move up by the same
    // 234 to stay in view.
    EXPECT_EQ(Dlg().size(), QSize(227, 328 - 234));
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Dlg().Button(buttons[i]).geometry(), before[i].translated(0, -234)) << buttons[i];
    EXPECT_TRUE(ShowsFace(app::IDC_COLLAPSE, kExpandFace));
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(m_config.GetInt("WINDOW", "EXPANDED", -1), 0);
    // Unlike the buttons, the news line is not moved: its top at 312 lies below the 94 lines that
    // remain.
    EXPECT_EQ(Dlg().Control(app::IDC_TICKER)->geometry(), QRect(142, 312, 83, 14)) << "the news line stays";

    // The plaque keeps its coordinates when collapsed, and y 80 is still inside the 94 visible
    // lines.
    QTest::mouseClick(&Dlg(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 80));
    EXPECT_EQ(Board().TakeCalls(), Calls{"ResetAndRedraw"}) << "the plaque answers while collapsed too";

    Dlg().Button(app::IDC_COLLAPSE).click();
    EXPECT_TRUE(Dlg().IsExpanded());
    EXPECT_TRUE(Dlg().Control(app::IDC_BOARD)->isVisible());
    EXPECT_EQ(Dlg().size(), QSize(227, 328));
    // Comparing with the rectangles taken before the first click catches any drift that a collapse
    // and expand pair would add up.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Dlg().Button(buttons[i]).geometry(), before[i]);
    EXPECT_TRUE(ShowsFace(app::IDC_COLLAPSE, kCollapseFace));
    EXPECT_EQ(m_config.GetInt("WINDOW", "EXPANDED", -1), 1);
    EXPECT_EQ(Dlg().Frame().pos(), framePosition);
}

// The first flag is the setting written to the file, the second is whether the notification area
// takes the icon, and the third is the expected outcome.
struct MinimiseCase {
    const char* name;
    bool minimizeToTray;
    bool trayAccepted;
    bool hiddenIntoTray;
};

TEST_F(MainDialogTest, MinimisingHidesIntoTheTrayOnlyWhenTheIconIsThere)
{
    const std::vector<MinimiseCase> cases{
        {"to tray, icon there", true, true, true},
        {"to tray, no notification area", true, false, false},
        {"normal minimise", false, true, false},
    };
    for (const MinimiseCase& c : cases) {
        // The previous case's dialog goes first, so that Open builds a new one from the settings
        // written next, with no tray state carried over.
        m_dialog.reset();
        WriteSettings(std::string("AlwaysHint=0\nMinimizeToTray=") + (c.minimizeToTray ? "1" : "0"));
        Open(c.trayAccepted);
        EXPECT_EQ(Dlg().OnSysCommand(app::SC_MINIMIZE), c.hiddenIntoTray) << c.name;
        // A frame that is not hidden into the tray must stay visible. Otherwise, with no icon to
        // click, the user could not get it back.
        EXPECT_EQ(Dlg().Frame().isVisible(), !c.hiddenIntoTray) << c.name;
        EXPECT_EQ(Dlg().Tray().IsAdded() && !Dlg().Tray().IsHidden(), c.minimizeToTray && c.trayAccepted) << c.name;

        Dlg().OnTrayCommand(ui::SC_RESTORE);
        EXPECT_TRUE(Dlg().Frame().isVisible()) << c.name;
        EXPECT_EQ(Dlg().Tray().IsAdded() && !Dlg().Tray().IsHidden(), c.minimizeToTray && c.trayAccepted)
            << c.name << ": with minimise-to-tray the icon stays";
    }
}

TEST_F(MainDialogTest, TheWindowsMinimiseIsOfferedToTheDialog)
{
    WriteSettings("AlwaysHint=0\nMinimizeToTray=1");
    Open();
    Dlg().Frame().showMinimized();
    // The hiding may come through queued events, so they are pumped for up to ten rounds. The
    // limit makes a failure show in the checks below instead of as a hang.
    for (int round = 0; round < 10 && Dlg().Frame().isVisible(); ++round) QCoreApplication::processEvents();
    EXPECT_FALSE(Dlg().Frame().isVisible());
    EXPECT_FALSE(Dlg().Tray().IsHidden());
    EXPECT_FALSE(Dlg().Frame().isMinimized()) << "hidden, not minimised";
}

TEST_F(MainDialogTest, TurningMinimiseToTrayOffWhileHiddenKeepsTheIconUntilRestored)
{
    WriteSettings("AlwaysHint=0\nMinimizeToTray=1");
    Open();
    // The rest means something only with the window hidden, so a failure here ends the test.
    ASSERT_TRUE(Dlg().OnSysCommand(app::SC_MINIMIZE));
    m_optionsEdit = Dlg().Options();
    m_optionsEdit->MinimizeToTray = 0;
    // The command comes through the tray menu while the window is hidden. Dropping the icon at
    // once would remove the way back, so the change takes effect on restore.
    Dlg().OnTrayCommand(ui::ID_PROGRAM_OPTIONS);
    EXPECT_FALSE(Dlg().Tray().IsHidden()) << "the window is hidden: its icon stays";
    Dlg().OnTrayCommand(ui::SC_RESTORE);
    EXPECT_TRUE(Dlg().Tray().IsHidden());
}

TEST_F(MainDialogTest, TheAboutItemOpensTheAboutBoxWhateverTheLowBits)
{
    Open();
    // Windows uses the low four bits of a system command itself, so the command must be recognised
    // with them set.
    EXPECT_TRUE(Dlg().OnSysCommand(app::IDM_ABOUTBOX | 0x5));
    EXPECT_EQ(m_aboutRuns, 1);
}

}  // namespace
}  // namespace app_test
