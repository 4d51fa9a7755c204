// The main dialog's own window on a real X server: the game-window finder never takes it as the
// game, also after "Always on top" has been switched on and off (a switch that replaced the native
// window would leave the finder knowing a window that is gone); under a window manager the
// window stays above the others exactly while the option is on; and at the server's resolution
// the window, its frame included, has the size the resolution gives, with the skin and the news
// line's place reaching the bottom of the client area that the frame and menu bar leave.
#include "tests/app/main/main_dialog_fixture.h"

#include "tests/app/main/x11_window_state.h"

#include "app/main/high_dpi_size.h"
#include "platform/image.h"
#include "platform/x11/screen_dpi.h"
#include "platform/x11/x11_desktop.h"
#include "screen/game_window_finder.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/tray_menu.h"

#include <QAction>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app_test {
namespace {

// The X window that shows the widget now (QWidget::winId can lag behind a new native window).
HWND NativeWindow(const QWidget& widget)
{
    return widget.windowHandle() != nullptr ? static_cast<HWND>(widget.windowHandle()->winId()) : kNoWindow;
}

// The desktop of the display the harness started; opened before the dialog's fixture is built.
class X11DesktopHolder {
protected:
    X11DesktopHolder()
    {
        platform::x11::X11DesktopOrStatus opened = platform::x11::OpenX11Desktop();
        if (auto* desktop = std::get_if<std::unique_ptr<platform::x11::X11Desktop>>(&opened))
            m_x11 = std::move(*desktop);
        else
            m_openStatus = std::get<std::string>(opened);
    }

    std::unique_ptr<platform::x11::X11Desktop> m_x11;
    std::string m_openStatus;
};

class MainDialogOnX11Test : protected X11DesktopHolder, public MainDialogTest {
protected:
    MainDialogOnX11Test() : MainDialogTest(m_x11.get()) {}

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "runs on an X server: tests/x11/run_under_xvfb.sh with QT_QPA_PLATFORM=xcb";
        ASSERT_NE(m_x11, nullptr) << m_openStatus;
    }

    // Waits until the X server shows the widget's window with a rectangle of at least `size`.
    bool WaitUntilShownAtLeast(const QWidget& widget, QSize size) const
    {
        return QTest::qWaitFor([&] {
            const HWND window = NativeWindow(widget);
            const std::optional<RECT> rect = m_x11->WindowRect(window);
            return m_x11->IsWindowVisible(window) && rect && rect->Width() >= size.width() &&
                   rect->Height() >= size.height();
        });
    }
};

TEST_F(MainDialogOnX11Test, TheFinderNeverTakesTheProgramsOwnWindowAfterAlwaysOnTopIsSwitched)
{
    QWidget game;
    game.setWindowTitle(QStringLiteral("Game table"));
    game.resize(900, 700);
    game.show();
    ASSERT_TRUE(WaitUntilShownAtLeast(game, game.size()));
    const HWND gameWindow = NativeWindow(game);

    WriteSettings("AlwaysHint=0\nAlwaysOnTop=1");
    Open();
    // As large as a game window must be, so that only the own-window rule keeps it out.
    const QSize candidateSize(640, 520);
    Dlg().setFixedSize(candidateSize);

    for (const int onTop : {1, 0, 1, 0}) {
        m_optionsEdit = Dlg().Options();
        m_optionsEdit->AlwaysOnTop = onTop;
        Dlg().OnCommand(ui::ID_PROGRAM_OPTIONS);
        ASSERT_TRUE(WaitUntilShownAtLeast(Dlg().Frame(), candidateSize)) << onTop;
        const HWND ownWindow = NativeWindow(Dlg().Frame());

        std::vector<HWND> candidates;
        screen::CollectCandidateWindows(*m_x11, candidates);
        ASSERT_FALSE(candidates.empty()) << onTop;
        EXPECT_EQ(candidates.front(), ownWindow) << onTop << ": the program's window is the top-most candidate";
        screen::LocatorState state;
        EXPECT_EQ(screen::ChooseGameWindow(*m_x11, state, POINT{0, 0}), gameWindow) << onTop;
    }
}

// The options dialog's "Always on top" check, reached through the menu item, is what the window
// manager makes of the program's own window: kept above while it is on, an ordinary window while
// it is off, at every switch.
TEST_F(MainDialogOnX11Test, AlwaysOnTopFromTheOptionsMenuIsTheWindowManagersStateOfTheWindow)
{
    if (qgetenv("EUCHRE_TEST_WM") == "none") GTEST_SKIP() << "keeping a window above is a window manager's job";
    const X11WindowState server;
    ASSERT_TRUE(server.Open());
    WriteSettings("AlwaysHint=0\nAlwaysOnTop=1");
    Open();
    ASSERT_TRUE(WaitUntilShownAtLeast(Dlg().Frame(), QSize(1, 1)));
    const auto keptAbove = [&] { return server.KeptAbove(NativeWindow(Dlg().Frame())); };
    ASSERT_TRUE(QTest::qWaitFor(keptAbove, 3000)) << "the option is on from the start";

    QAction* optionsItem = nullptr;
    for (QAction* action : Dlg().Frame().findChildren<QAction*>())
        if (action->data().toUInt() == ui::ID_PROGRAM_OPTIONS) optionsItem = action;
    ASSERT_NE(optionsItem, nullptr) << "the menu item \"Program options...\"";
    for (const int onTop : {0, 1, 0, 1}) {
        m_optionsEdit = Dlg().Options();
        m_optionsEdit->AlwaysOnTop = onTop;
        const int runsBefore = m_optionsRuns;
        optionsItem->trigger();
        ASSERT_EQ(m_optionsRuns, runsBefore + 1) << "the menu item opens the options dialog";
        EXPECT_TRUE(QTest::qWaitFor([&] { return keptAbove() == (onTop != 0); }, 3000))
            << "\"Always on top\" " << (onTop != 0 ? "on" : "off") << ", the window manager keeps the window "
            << (keptAbove() ? "above" : "among the others");
    }
}

TEST_F(MainDialogOnX11Test, TheFramedWindowHasTheResolutionsSizeAndTheSkinReachesTheClientsBottom)
{
    const std::optional<platform::x11::ScreenDpi> serverDpi = platform::x11::ReadScreenDpi();
    ASSERT_TRUE(serverDpi.has_value());
    m_displayDpi = app::DisplayDpi{serverDpi->x, serverDpi->y};
    const QImage skin = ui::LoadPicture(static_cast<int>(app::CEuchreDlg::IDB_SKIN));
    ASSERT_EQ(skin.size(), QSize(227, 328));
    const std::optional<SIZE> outer = app::HighDpiWindowSize(m_displayDpi, SIZE{skin.width(), skin.height()});
    Open();

    if (outer) {
        // A window manager frames the window after it is shown; the window then keeps its size.
        const bool managed = qgetenv("EUCHRE_TEST_WM") != "none";
        const auto outerSize = [&] {  // 0 x 0 while the server shows no frame around the client yet
            const HWND window = NativeWindow(Dlg().Frame());
            const std::optional<RECT> rect = m_x11->WindowRect(window);
            const std::optional<RECT> client = m_x11->ClientRect(window);
            if (!rect || !client) return QSize();
            const bool framed = rect->top < client->top && rect->left <= client->left && rect->right >= client->right &&
                                rect->bottom >= client->bottom;
            return framed || !managed ? QSize(rect->Width(), rect->Height()) : QSize();
        };
        const QSize expected(outer->cx, outer->cy);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outerSize() == expected; }, 3000))
            << "outer size " << outerSize().width() << " x " << outerSize().height() << ", not " << outer->cx << " x "
            << outer->cy << " at " << serverDpi->x << " dpi; window manager: " << managed;
    } else {
        EXPECT_EQ(Dlg().size(), skin.size()) << serverDpi->x << " dpi";
    }
    // The news line's placeholder stays at the bottom-right corner of the client that remains.
    EXPECT_EQ(Dlg().Control(app::IDC_TICKER)->geometry(), QRect(Dlg().width() - 85, Dlg().height() - 16, 83, 14))
        << serverDpi->x << " dpi";

    // Left of the first pane, from the pane's top line to the client's bottom: the skin's green
    // strip, as on its last line, never a dark band below the skin.
    const std::uint32_t stripColor = skin.pixel(4, skin.height() - 1) & 0x00FFFFFFu;
    platform::Image shown;
    const auto firstLineOffTheStrip = [&] {  // of the 20 lines beside the pane; -1 when none
        const QPoint origin = Dlg().mapToGlobal(QPoint(0, 0));
        const int height = Dlg().height();
        const RECT column{origin.x() + 4, origin.y() + height - 20, origin.x() + 5, origin.y() + height};
        if (!m_x11->Capture(column, shown)) return 0;
        for (int y = 0; y < shown.height; ++y)
            if ((shown.At(0, y) & 0x00FFFFFFu) != stripColor) return y;
        return -1;
    };
    int line = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (line = firstLineOffTheStrip()) < 0; }, 3000))
        << "client line " << Dlg().height() - 20 + line << " of " << Dlg().height() << " shows " << std::hex
        << (shown.Empty() ? 0u : shown.At(0, line)) << ", not the strip's " << stripColor << std::dec << ", at "
        << serverDpi->x << " dpi";
}

}  // namespace
}  // namespace app_test
