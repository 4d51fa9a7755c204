/*
 * Tests the tray icon class against a fake desktop and a recording window that write their calls
 * as text lines into one shared log. Calls on the tray go out through the host, and icon events
 * come back through OnNotifyIconMessage, directly or by way of the sink, to end as a menu or a
 * window command. Comparing the whole log checks the calls, their order and the absence of further
 * ones. The last test uses the tray's own Qt host instead of the fake.
 */
#include "ui/widgets/system_tray.h"

#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ui::CSystemTray;

// Records every call the tray makes on the desktop as a short line of text.
class FakeTrayHost : public ui::TrayHost {
public:
    // The log is held by reference and must outlive the host, since destroying a tray can still
    // write to it.
    explicit FakeTrayHost(std::vector<std::string>& log) : m_log(log) {}

    void SetEventSink(EventSink newSink) override { sink = std::move(newSink); }
    bool AddIcon(const ui::NotifyIconData& icon) override
    {
        // The flags go into the log as a decimal number, which lets the tests tell hiding an icon,
        // \"delete 2\", from removing it, \"delete 0\".
        m_log.push_back("add " + std::to_string(icon.uFlags));
        return acceptIcons;
    }
    bool DeleteIcon(const ui::NotifyIconData& icon) override
    {
        m_log.push_back("delete " + std::to_string(icon.uFlags));
        return true;
    }
    std::optional<UINT> TrackPopupMenu(const ui::PopupMenu& menu, POINT at) override
    {
        // Keeps a copy of the menu so that a test can look at it after the call. An empty
        // menuChoice plays a menu dismissed without a choice.
        shownMenu = menu;
        m_log.push_back("menu at " + std::to_string(at.x) + "," + std::to_string(at.y));
        return menuChoice;
    }
    // A fixed position makes the logged menu line predictable: \"menu at 412,633\".
    POINT CursorPos() const override { return POINT{412, 633}; }

    bool acceptIcons = true;
    std::optional<UINT> menuChoice;
    std::optional<ui::PopupMenu> shownMenu;
    EventSink sink;

private:
    std::vector<std::string>& m_log;
};

class RecordingWindow : public ui::TrayCommandTarget {
public:
    explicit RecordingWindow(std::vector<std::string>& log) : m_log(log) {}
    void BringToForeground() override { m_log.push_back("foreground"); }
    void OnTrayCommand(UINT command) override { m_log.push_back("command " + std::to_string(command)); }

private:
    std::vector<std::string>& m_log;
};

constexpr UINT kTrayId = ui::IDR_TRAY_MENU;

class SystemTrayTest : public testing::Test {
protected:
    SystemTrayTest()
    {
        auto host = std::make_unique<FakeTrayHost>(m_log);
        // The raw pointer is taken before ownership moves into the tray, and is valid only as long
        // as the tray keeps the host; tests must not use it after m_tray.reset().
        m_host = host.get();
        m_tray = std::make_unique<CSystemTray>(m_window, std::move(host));
    }

    BOOL Add() { return m_tray->AddToTray(ui::WM_TRAY_NOTIFY, "Tip", QIcon(), kTrayId); }
    // Returns the lines so far and leaves the log empty, so the next check sees new calls only.
    std::vector<std::string> TakeLog() { return std::exchange(m_log, {}); }

    // The declaration order matters: members are destroyed in reverse, so the tray goes first and
    // can still log its \"delete 0\" through the host, while the window it refers to also still
    // exists.
    std::vector<std::string> m_log;
    RecordingWindow m_window{m_log};
    FakeTrayHost* m_host = nullptr;
    std::unique_ptr<CSystemTray> m_tray;
};

enum class Op { Hide, Show, Remove };

TEST_F(SystemTrayTest, TransitionsCallTheDesktopOnlyWhenTheStateChanges)
{
    struct Case {
        std::vector<Op> ops;
        BOOL added;
        BOOL hidden;
        std::vector<std::string> calls;
    };
    // Hidden and added are separate states. Hide then Remove ends as not added but still hidden,
    // and a Show after that makes no call because there is no added icon to bring back.
    const Case cases[] = {
        {{}, TRUE, FALSE, {}},
        {{Op::Hide}, TRUE, TRUE, {"delete 2"}},
        {{Op::Hide, Op::Hide}, TRUE, TRUE, {"delete 2"}},
        {{Op::Show}, TRUE, FALSE, {}},
        {{Op::Hide, Op::Show}, TRUE, FALSE, {"delete 2", "add 7"}},
        {{Op::Hide, Op::Show, Op::Show}, TRUE, FALSE, {"delete 2", "add 7"}},
        {{Op::Remove}, FALSE, FALSE, {"delete 0"}},
        {{Op::Hide, Op::Remove}, FALSE, TRUE, {"delete 2", "delete 0"}},
        {{Op::Hide, Op::Remove, Op::Show}, FALSE, TRUE, {"delete 2", "delete 0"}},
        {{Op::Remove, Op::Remove, Op::Hide}, FALSE, FALSE, {"delete 0"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        // Each case gets its own log and tray. The log is declared first because the tray's
        // destructor may write to it after the checks.
        std::vector<std::string> log;
        RecordingWindow window(log);
        CSystemTray tray(window, std::make_unique<FakeTrayHost>(log));
        ASSERT_TRUE(tray.AddToTray(ui::WM_TRAY_NOTIFY, "Tip", QIcon(), kTrayId));
        // Drops the \"add 7\" of the setup, so the expected calls hold just what the operations
        // cause.
        log.clear();
        for (Op op : c.ops) {
            if (op == Op::Hide) tray.HideTrayIcon();
            if (op == Op::Show) tray.ShowTrayIcon();
            if (op == Op::Remove) tray.RemoveFromTray();
        }
        EXPECT_EQ(tray.IsAdded(), c.added);
        EXPECT_EQ(tray.IsHidden(), c.hidden);
        EXPECT_EQ(log, c.calls);
    }
}

TEST_F(SystemTrayTest, RefusedIconLeavesEveryLaterCallIdle)
{
    m_host->acceptIcons = false;
    EXPECT_FALSE(Add());
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"add 7"});
    m_tray->HideTrayIcon();
    m_tray->ShowTrayIcon();
    m_tray->RemoveFromTray();
    // Destruction must stay silent as well: the desktop refused the icon, so there is nothing to
    // delete.
    m_tray.reset();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SystemTrayTest, DestructionRemovesTheIcon)
{
    ASSERT_TRUE(Add());
    TakeLog();
    m_tray.reset();
    EXPECT_EQ(m_log, std::vector<std::string>{"delete 0"});
}

TEST_F(SystemTrayTest, TipIsCutToWhatTheIconCanCarry)
{
    const std::string longTip(300, 'x');
    m_tray->AddToTray(ui::WM_TRAY_NOTIFY, longTip.c_str(), QIcon(), kTrayId);
    EXPECT_EQ(m_tray->IconData().szTip, std::string(127, 'x'));
    // Adding again with a short tip must replace the old text completely, with no rest of the long
    // one behind it.
    m_tray->AddToTray(ui::WM_TRAY_NOTIFY, "Tip", QIcon(), kTrayId);
    EXPECT_EQ(m_tray->IconData().szTip, "Tip");
}

TEST_F(SystemTrayTest, IconEventsReachTheMainWindow)
{
    struct Case {
        const char* name;
        UINT id;
        UINT event;
        std::optional<UINT> menuChoice;
        int result;
        std::vector<std::string> calls;
    };
    // Result 1 means that the event belonged to this icon, even when nothing follows, as for the
    // left button up. Command 32771 is ID_PROGRAM_OPTIONS and 61728 is SC_RESTORE. The 0x10000
    // case shows that bits above the low 16 of the event do not count.
    const Case cases[] = {
        {"another icon's id", 7, ui::WM_RBUTTONUP, ui::ID_PROGRAM_OPTIONS, 0, {}},
        {"menu, Options chosen",
         kTrayId,
         ui::WM_RBUTTONUP,
         ui::ID_PROGRAM_OPTIONS,
         1,
         {"menu at 412,633", "command 32771"}},
        {"menu dismissed", kTrayId, ui::WM_RBUTTONUP, std::nullopt, 1, {"menu at 412,633"}},
        {"double click", kTrayId, ui::WM_LBUTTONDBLCLK, std::nullopt, 1, {"foreground", "command 61728"}},
        {"high word ignored",
         kTrayId,
         0x10000 | ui::WM_LBUTTONDBLCLK,
         std::nullopt,
         1,
         {"foreground", "command 61728"}},
        {"left button up", kTrayId, 0x0202, std::nullopt, 1, {}},
    };
    ASSERT_TRUE(Add());
    // FALSE means the first argument is a command id; with TRUE it is a position in the menu.
    ASSERT_TRUE(m_tray->SetDefaultMenuItem(ui::SC_RESTORE, FALSE));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears the line that Add wrote, before the first case.
        TakeLog();
        m_host->menuChoice = c.menuChoice;
        EXPECT_EQ(m_tray->OnNotifyIconMessage(c.id, c.event), c.result);
        EXPECT_EQ(m_log, c.calls);
    }
}

TEST_F(SystemTrayTest, MenuShowsRestoreAsTheDefaultItem)
{
    ASSERT_TRUE(Add());
    m_tray->SetDefaultMenuItem(ui::SC_RESTORE, FALSE);
    m_host->sink(kTrayId, ui::WM_RBUTTONUP);  // as the desktop reports it
    ASSERT_TRUE(m_host->shownMenu.has_value());
    const ui::PopupMenu& menu = *m_host->shownMenu;
    // Separators count as items, so the positions are 0 Restore, 2 Options and 4 Exit. The
    // default, set by command id, is handed to the host as position 0.
    ASSERT_EQ(menu.items.size(), 5u);
    EXPECT_EQ(menu.items[0], (ui::MenuItem{ui::SC_RESTORE, "&Restore"}));
    EXPECT_TRUE(menu.items[1].IsSeparator());
    EXPECT_EQ(menu.items[2], (ui::MenuItem{ui::ID_PROGRAM_OPTIONS, "&Options..."}));
    EXPECT_TRUE(menu.items[3].IsSeparator());
    EXPECT_EQ(menu.items[4], (ui::MenuItem{ui::ID_APP_EXIT, "&Exit"}));
    EXPECT_EQ(menu.defaultItem, 0u);
}

TEST_F(SystemTrayTest, DoubleClickByPositionSendsTheItemsCommandAndNothingForASeparator)
{
    ASSERT_TRUE(Add());
    TakeLog();
    // The default pair at construction is position 0: Restore.
    EXPECT_EQ(m_tray->OnNotifyIconMessage(kTrayId, ui::WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"foreground", "command 61728"}));

    // Position 2 is Options, since the separator at 1 takes a place.
    m_tray->SetDefaultMenuItem(2, TRUE);
    m_tray->OnNotifyIconMessage(kTrayId, ui::WM_LBUTTONDBLCLK);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"foreground", "command 32771"}));

    m_tray->SetDefaultMenuItem(1, TRUE);  // a separator has no command
    m_tray->OnNotifyIconMessage(kTrayId, ui::WM_LBUTTONDBLCLK);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"foreground"});
}

TEST_F(SystemTrayTest, DefaultItemIsStoredEvenWithoutAMenu)
{
    EXPECT_TRUE(m_tray->SetDefaultMenuItem(0, TRUE));                 // the stored pair: no menu needed
    EXPECT_FALSE(m_tray->SetDefaultMenuItem(ui::SC_RESTORE, FALSE));  // no icon id yet, so no menu
    ASSERT_TRUE(Add());
    TakeLog();
    // The refused call above must not spoil the default: once the icon supplies a menu id, a
    // double click still sends Restore.
    m_tray->OnNotifyIconMessage(kTrayId, ui::WM_LBUTTONDBLCLK);
    EXPECT_EQ(m_log, (std::vector<std::string>{"foreground", "command 61728"}));
}

TEST_F(SystemTrayTest, MenuThatCannotBeHadAnswersZero)
{
    m_tray->AddToTray(ui::WM_TRAY_NOTIFY, "Tip", QIcon(), 4242);  // no menu of that id
    TakeLog();
    EXPECT_EQ(m_tray->OnNotifyIconMessage(4242, ui::WM_RBUTTONUP), 0);
    // The window comes forward before the menu is looked up, so a double click logs \"foreground\"
    // even though it answers 0; the right click above leaves no line.
    EXPECT_EQ(m_tray->OnNotifyIconMessage(4242, ui::WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(m_log, std::vector<std::string>{"foreground"});
}

// With no notification area on the desktop the Qt host refuses the icon, as a shell would.
TEST(SystemTrayOnQt, NoNotificationAreaIsARefusedIcon)
{
    // The test relies on the icon being refused, which a desktop with a notification area need not
    // do.
    if (QSystemTrayIcon::isSystemTrayAvailable()) GTEST_SKIP() << "this desktop has a notification area";
    std::vector<std::string> windowLog;  // no icon, so no icon event reaches the window
    RecordingWindow window(windowLog);
    CSystemTray tray(window);
    EXPECT_FALSE(tray.AddToTray(ui::WM_TRAY_NOTIFY, "Tip", QIcon(), kTrayId));
    EXPECT_FALSE(tray.IsAdded());
    tray.HideTrayIcon();
    EXPECT_FALSE(tray.IsHidden());
    tray.ShowTrayIcon();
    EXPECT_FALSE(tray.IsAdded()) << "a refused icon is not shown later either";
}

}  // namespace
