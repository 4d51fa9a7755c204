// The main dialog's construction, initialisation, command routing and end.
#include "tests/app/main/main_dialog_fixture.h"

#include "app/dialogs/command_ids.h"
#include "screen/game_window_finder.h"
#include "ui/widgets/tray_menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace app_test {
namespace {

using app::CEuchreDlg;

// The context hands the dialog m_keywords itself, which starts empty, so the list checked below is
// what the dialog wrote into it while opening.
TEST_F(MainDialogTest, InitialisationWiresTheWindowTimersTrayAndNewsLine)
{
    // Open copies this text to the fake board before the dialog exists, so it must be set first to
    // appear in pane 0 at start-up.
    m_initialStatus = "Game Not Found";
    Open();

    EXPECT_EQ(screen::MainWindowHandle(), static_cast<HWND>(Dlg().Frame().winId()));
    EXPECT_EQ(Dlg().size(), QSize(227, 328));
    // The four buttons form a grid of 101 x 29 cells: columns at x 10 and 116 leave a gap of 5,
    // rows at y 236 and 268 a gap of 3.
    EXPECT_EQ(Dlg().Button(app::IDC_SHOW_HINT).geometry(), QRect(10, 236, 101, 29));
    EXPECT_EQ(Dlg().Button(app::IDC_PLAY_HINT).geometry(), QRect(10, 268, 101, 29));
    EXPECT_EQ(Dlg().Button(app::IDC_START).geometry(), QRect(116, 236, 101, 29));
    EXPECT_EQ(Dlg().Button(app::IDC_COLLAPSE).geometry(), QRect(116, 268, 101, 29));
    EXPECT_EQ(Dlg().Control(app::IDC_TICKER)->geometry(), QRect(142, 312, 83, 14));
    // The news line stays invisible although both Setup and Start have been called on it by now.
    EXPECT_FALSE(Dlg().Control(app::IDC_TICKER)->isVisible());
    // With this attribute Qt passes mouse events over the board view to the widget beneath, so the
    // view itself receives no clicks.
    EXPECT_TRUE(Dlg().Control(app::IDC_BOARD)->testAttribute(Qt::WA_TransparentForMouseEvents));

    EXPECT_EQ(TimerPeriod(app::TIMER_POLL), 450u);
    EXPECT_EQ(TimerPeriod(app::TIMER_KEEP_IN_FRONT), 5000u);
    EXPECT_FALSE(Dlg().IsRunning());
    EXPECT_TRUE(Dlg().IsExpanded());
    EXPECT_EQ(Pane(0), "Game Not Found");

    EXPECT_TRUE(Dlg().Tray().IsAdded());
    // The icon is registered at start-up but kept out of sight; FakeTrayHost accepts it because
    // Open defaults trayAccepted to true.
    EXPECT_TRUE(Dlg().Tray().IsHidden());

    EXPECT_EQ(m_keywords, (std::vector<std::string>{"ALL", "EUCHRE", "CARD", "PLAZA"}));
    EXPECT_EQ(m_ticker.calls, (std::vector<std::string>{std::string("Setup ") + kTickerUrl, "Start"}));
    EXPECT_EQ(m_ticker.setupPlaceholder, Dlg().Control(app::IDC_TICKER));
    // The pair holds the text colour first, so this is white on red.
    EXPECT_EQ(m_ticker.setupColors, (std::pair<COLORREF, COLORREF>{RGB(255, 255, 255), RGB(255, 0, 0)}));
}

struct DpiCase {
    app::DisplayDpi dpi;
    QSize windowSize;  // the window with its frame and menu bar; 0 x 0: as the dialog makes it
};

// The window is compared with its frame for the enlarged cases, while the news line is checked
// against whatever client area results.
TEST_F(MainDialogTest, AboveNinetySixDotsPerInchTheWindowGrowsAndTheNewsLineFollowsTheClientArea)
{
    // In the second case only the second value exceeds 96, and the window must not grow. From 144
    // to 145 the width stays at 233 but the height steps from 396 to 455, so the growth is not
    // proportional.
    const std::vector<DpiCase> cases{
        {{96, 96}, {}}, {{96, 97}, {}}, {{120, 120}, {233, 387}}, {{144, 144}, {233, 396}}, {{145, 145}, {233, 455}},
    };
    for (const DpiCase& c : cases) {
        m_displayDpi = c.dpi;
        // Each round replaces the previous dialog. The resolution goes into the context by way of
        // m_displayDpi, so it has to be set before this call.
        Open();
        const QSize client = Dlg().size();
        // A default QSize counts as empty, which marks the cases that keep the unscaled client
        // area.
        if (c.windowSize.isEmpty()) {
            EXPECT_EQ(client, QSize(227, 328)) << c.dpi.x;
        } else {
            EXPECT_EQ(Dlg().Frame().frameGeometry().size(), c.windowSize) << c.dpi.x;
            EXPECT_EQ(client.width(), Dlg().Frame().width()) << c.dpi.x;
        }
        // The news line keeps its 83 x 14 size and ends 2 pixels short of the right and bottom
        // edges: for a 227 x 328 client area, 227 - 85 = 142 and 328 - 16 = 312.
        EXPECT_EQ(Dlg().Control(app::IDC_TICKER)->geometry(), QRect(client.width() - 85, client.height() - 16, 83, 14))
            << c.dpi.x;
        // Growing the window leaves the buttons at their 96 dots per inch positions; the added
        // space is not shared out among them.
        EXPECT_EQ(Dlg().Button(app::IDC_START).geometry(), QRect(116, 236, 101, 29)) << c.dpi.x;
    }
}

// The two flags are the answers to successive key queries: the first decides about Setup, the
// second about Start.
struct ControlKeyCase {
    const char* name;
    bool downAtSetup;
    bool downAtStart;
    std::vector<std::string> tickerCalls;
};

// The two queries are independent. A key released between them gives a Start without a Setup, so
// neither call may be taken as proof of the other.
TEST_F(MainDialogTest, TheControlKeySkipsTheNewsLineAtEachOfItsTwoQueries)
{
    const std::string setup = std::string("Setup ") + kTickerUrl;
    const std::vector<ControlKeyCase> cases{
        {"never held", false, false, {setup, "Start"}},
        {"held throughout", true, true, {}},
        {"pressed between the queries", false, true, {setup}},
        {"released between the queries", true, false, {"Start"}},
    };
    for (const ControlKeyCase& c : cases) {
        m_ticker.calls.clear();
        // Emptied so that the four categories counted below must come from this opening and not
        // from the round before.
        m_keywords.clear();
        // The hook pops one answer per query and reports the key as up once the queue is empty, so
        // the order here is the order in which the dialog asks.
        m_controlKeyAnswers = {c.downAtSetup, c.downAtStart};
        Open();
        EXPECT_EQ(m_ticker.calls, c.tickerCalls) << c.name;
        EXPECT_EQ(m_keywords.size(), 4u) << c.name << ": the categories are kept whatever the key";
    }
}

struct SoundCase {
    const char* name;
    std::string options;
    std::vector<std::string> played;
};

// A relative SoundFile is resolved against kAppFolder, so ding.wav becomes /opt/euchre/ding.wav,
// while an absolute path is played as it stands. An empty name plays nothing even with the switch
// on.
TEST_F(MainDialogTest, TheStartUpSoundPlaysOnlyWhenSwitchedOnWithAFile)
{
    const std::vector<SoundCase> cases{
        {"on with a file", "PlaySoundStartup2=1\nSoundFile=ding.wav", {"/opt/euchre/ding.wav"}},
        {"on with an absolute file", "PlaySoundStartup2=1\nSoundFile=/usr/share/a.wav", {"/usr/share/a.wav"}},
        {"on without a file", "PlaySoundStartup2=1\nSoundFile=", {}},
        {"off", "PlaySoundStartup2=0\nSoundFile=ding.wav", {}},
    };
    for (const SoundCase& c : cases) {
        m_dialog.reset();
        WriteSettings("AlwaysHint=0\n" + c.options);
        // The recorder outlives the dialogs and keeps adding to one list, so each round looks just
        // at the entries past this mark.
        const std::size_t before = m_sound.Played().size();
        Open();
        const std::vector<std::string> played(m_sound.Played().begin() + static_cast<long>(before),
                                              m_sound.Played().end());
        EXPECT_EQ(played, c.played) << c.name;
    }
    // A filled m_optionsEdit makes the options hook report acceptance with these values.
    m_optionsEdit = Dlg().Options();
    Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
    // The total of 2 is one sound from each of the first two cases; a third would mean that
    // applying the options had played one.
    EXPECT_EQ(m_sound.Played().size(), 2u) << "applying accepted options never plays the sound";
}

// The minimum is applied to the options in memory: a stored 150 or -1 is used as 200, while 900
// passes unchanged. The file must keep the user's own number.
TEST_F(MainDialogTest, APlaySpeedBelow200IsRaisedInTheRecordButNotInTheFile)
{
    for (const auto& [stored, used] : std::vector<std::pair<int, int>>{{150, 200}, {200, 200}, {-1, 200}, {900, 900}}) {
        m_dialog.reset();
        WriteSettings("AlwaysHint=0\nPlaySpeed=" + std::to_string(stored));
        Open();
        EXPECT_EQ(Dlg().Options().PlaySpeed, used) << stored;
        // The fallback of 0 equals none of the stored values, so a key that had been dropped from
        // the file would fail here too.
        EXPECT_EQ(m_config.GetInt("OPTIONS", "PlaySpeed", 0), stored) << stored;
    }
}

// The board holds its own copies of these settings, so they must be handed over both at opening
// and again whenever the options dialog is accepted.
TEST_F(MainDialogTest, BoardCopiesAndHintFollowTheOptions)
{
    WriteSettings("AlwaysHint=1\nbUseRobot=0\nAllowJoin=0");
    Open();
    EXPECT_EQ(Board().m_bUseRobot.load(), FALSE);
    EXPECT_EQ(Board().m_bAllowJoin.load(), FALSE);
    EXPECT_TRUE(Board().m_bShowHint);
    EXPECT_EQ(TimerPeriod(app::TIMER_HINT_DISPLAY), 2000u) << "hints always on: a hint is shown at once";

    m_optionsEdit = Dlg().Options();
    m_optionsEdit->AlwaysHint = 0;
    m_optionsEdit->bUseRobot = 1;
    // Accepting the options takes effect on the board at once: the hint that was showing is
    // withdrawn without waiting for its timer.
    Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
    EXPECT_FALSE(Board().m_bShowHint);
    EXPECT_EQ(Board().m_bUseRobot.load(), TRUE);
}

// With m_optionsEdit unset the hook answers accepted = false but still changed = true, so the
// dialog has to go by acceptance and not by the changed flag.
TEST_F(MainDialogTest, ACancelledOptionsDialogChangesNothing)
{
    Open();
    const ProgramOptions before = Dlg().Options();
    Board().TakeCalls();
    Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
    EXPECT_EQ(m_optionsRuns, 1);
    EXPECT_EQ(Dlg().Options(), before);
    EXPECT_TRUE(Board().calls.empty());
}

// The hook runs m_duringOptions before it returns, so the tray command arrives while the first run
// is still open. If the dialog did not refuse it, the hook would enter itself without end.
TEST_F(MainDialogTest, OnlyOneOptionsDialogRunsAtATime)
{
    Open();
    // The tray menu's Options chosen while the dialog is open.
    m_duringOptions = [this] { Dlg().OnTrayCommand(ui::ID_PROGRAM_OPTIONS); };
    Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
    EXPECT_EQ(m_optionsRuns, 1);
    // Cleared so that the second run, which is expected to open, does not nest another command.
    m_duringOptions = nullptr;
    Dlg().OnTrayCommand(ui::ID_PROGRAM_OPTIONS);
    EXPECT_EQ(m_optionsRuns, 2) << "a closed options dialog can be opened again";
}

// A submenu of the dialog's menu bar, found by its title as the user sees it.
QMenu* MenuTitled(const QMenuBar& menuBar, const QString& title)
{
    // The text is compared with its mnemonic marker, so the caller has to pass "&Rooms" and not
    // "Rooms". Without a match the result is null.
    for (QAction* entry : menuBar.actions())
        if (entry->text() == title) return entry->menu();
    return nullptr;
}

// Opens `menu` from the menu bar with a click on its title and clicks the item `itemText`.
void ChooseFromMenuBar(QMenuBar& menuBar, QMenu& menu, const QString& itemText)
{
    QTest::mouseClick(&menuBar, Qt::LeftButton, {}, menuBar.actionGeometry(menu.menuAction()).center());
    // A failed assertion leaves this helper but not the test that called it, which goes on with
    // its next statement.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu)) << "the menu opens under its title";
    // The first item with the text is taken, so of two rooms with the same name the upper one is
    // clicked.
    for (QAction* item : menu.actions())
        if (item->text() == itemText) {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
            return;
        }
    FAIL() << "no item " << itemText.toStdString();
}

// Rooms appear in file order and a repeated name stays a separate entry. An address may contain an
// equals sign itself: teens?a=b must arrive whole, not cut at the second one.
TEST_F(MainDialogTest, ChoosingARoomFromTheMenuBarOpensItsAddress)
{
    WriteSettings("AlwaysHint=0",
                  "[PlazaRooms]\nLobby=https://rooms.test/lobby\n"
                  "Teens=https://rooms.test/teens?a=b\nTeens=https://rooms.test/teens2\n");
    Open();
    QMenuBar& menuBar = *Dlg().Frame().MenuBar();
    QMenu* rooms = MenuTitled(menuBar, QStringLiteral("&Rooms"));
    ASSERT_NE(rooms, nullptr);
    std::vector<std::string> texts;
    for (const QAction* item : rooms->actions()) texts.push_back(item->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Lobby", "Teens", "Teens"}));

    ChooseFromMenuBar(menuBar, *rooms, QStringLiteral("Teens"));
    EXPECT_EQ(m_shell.Opened(), std::vector<std::string>{"https://rooms.test/teens?a=b"});
    EXPECT_FALSE(rooms->isVisible()) << "the menu closes once a room is chosen";

    rooms->actions()[2]->trigger();                    // the second room of the same name opens its own address
    EXPECT_TRUE(Dlg().OnCommand(app::ID_ROOMS_LAST));  // in the range, but no room: nothing opens
    EXPECT_EQ(m_shell.Opened(),
              (std::vector<std::string>{"https://rooms.test/teens?a=b", "https://rooms.test/teens2"}));
}

// The last field is what OnCommand returns: whether the dialog recognised the command at all.
struct CommandCase {
    UINT command;
    std::vector<std::string> supportCalls;
    int aboutRuns;
    bool handled;
};

// A bug report carries the handle of the board's last game window, which is 0 until a window has
// been found. IDM_ABOUTBOX is refused here just like an unknown number, and opens no About box.
TEST_F(MainDialogTest, CommandsReachTheirHandlers)
{
    Open();
    const std::vector<CommandCase> cases{
        {app::ID_HELP_WEBSITE, {"Forum"}, 0, true},
        {app::ID_HELP_INSTRUCTIONS, {"HelpFile"}, 0, true},
        {app::ID_HELP_BUG_REPORT, {"BugReport hlpmenu 0"}, 0, true},
        {app::ID_REQUEST_FEATURE, {"RequestAFeature"}, 0, true},
        {app::ID_REFER_A_FRIEND, {"ReferAFriend"}, 0, true},
        {app::ID_APP_ABOUT, {}, 1, true},
        {app::IDM_ABOUTBOX, {}, 0, false},
        {12345, {}, 0, false},
    };
    for (const CommandCase& c : cases) {
        m_support.calls.clear();
        m_aboutRuns = 0;
        EXPECT_EQ(Dlg().OnCommand(c.command), c.handled) << c.command;
        EXPECT_EQ(m_support.calls, c.supportCalls) << c.command;
        EXPECT_EQ(m_aboutRuns, c.aboutRuns) << c.command;
    }
    m_support.calls.clear();
    // With a game window known to the board, the same command must now pass that handle on.
    AddGameWindow();
    Dlg().OnCommand(app::ID_HELP_BUG_REPORT);
    EXPECT_EQ(m_support.calls,
              (std::vector<std::string>{"BugReport hlpmenu " + std::to_string(Board().m_hLastGameWnd.load())}));
}

TEST_F(MainDialogTest, TheMenuBarCarriesTheCommands)
{
    Open();
    std::vector<int> commands;
    // Each entry of the menu bar must own a submenu, since the pointer is used unchecked. The
    // items carry their command number as action data, which is what is collected here.
    for (QAction* menu : Dlg().Frame().MenuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator()) commands.push_back(item->data().toInt());
    EXPECT_EQ(commands,
              (std::vector<int>{static_cast<int>(ui::ID_PROGRAM_OPTIONS), app::ID_REQUEST_FEATURE, app::ID_APP_ABOUT,
                                app::ID_HELP_WEBSITE, app::ID_HELP_INSTRUCTIONS, app::ID_HELP_BUG_REPORT}))
        << "no rooms in the settings: the Rooms menu is empty";
}

struct EndCase {
    const char* name;
    std::function<void(CEuchreDlg&)> end;
    int result;
};

// Enter is the one way out that counts as accepted; Escape, the close box and the tray's Exit all
// give the rejected result.
TEST_F(MainDialogTest, EnterEscapeCloseBoxAndExitEndTheDialog)
{
    const std::vector<EndCase> cases{
        {"Enter", [](CEuchreDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted},
        {"Escape", [](CEuchreDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
        {"close box", [](CEuchreDlg& d) { d.Frame().close(); }, QDialog::Rejected},
        {"tray Exit", [](CEuchreDlg& d) { d.OnTrayCommand(ui::ID_APP_EXIT); }, QDialog::Rejected},
    };
    for (const EndCase& c : cases) {
        Open();
        // DoModal blocks in its own event loop, so the ending action is queued beforehand and runs
        // once that loop is turning.
        QTimer::singleShot(0, m_dialog.get(), [this, &c] { c.end(Dlg()); });
        EXPECT_EQ(Dlg().DoModal(), c.result) << c.name;
        EXPECT_FALSE(Dlg().Frame().isVisible()) << c.name;
        // Ending the dialog must also stop the poll, or ticks would go on after the window is
        // hidden.
        EXPECT_FALSE(Dlg().Timers().IsSet(app::TIMER_POLL)) << c.name;
    }
}

}  // namespace
}  // namespace app_test
