// The main dialog's own window on a real X server: the game-window finder never takes it as the
// game, also after "Always on top" has been switched on and off (a switch that replaced the native
// window would leave the finder knowing a window that is gone).
#include "tests/app/main/main_dialog_fixture.h"

#include "platform/x11/x11_desktop.h"
#include "screen/game_window_finder.h"
#include "ui/widgets/tray_menu.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

}  // namespace
}  // namespace app_test
