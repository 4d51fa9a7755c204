/*
 * Opens the desktop, then builds the dialog's surroundings and runs it. The constructor leaves
 * either a real X desktop or an empty one in m_desktop, together with a status text that is empty
 * on success. InitInstance hands that desktop to the board and the dialog through the services,
 * shows a failure in the window title, and returns once DoModal does.
 */
#include "app/main/euchre_app.h"

#include "app/dialogs/shell_open.h"
#include "app/dialogs/sound_player.h"
#include "app/dialogs/support_library.h"
#include "app/main/dialog_frame.h"
#include "app/main/euchre_board_port.h"
#include "app/main/main_dialog.h"
#include "app/main/news_ticker.h"
#include "app/settings/app_paths.h"
#include "platform/clock.h"
#include "platform/empty_desktop.h"
#include "platform/random.h"
#include "platform/x11/screen_dpi.h"
#include "platform/x11/x11_desktop.h"
#include "ui/ticker/status_bar_ticker.h"

#include <QByteArray>

#include <iostream>
#include <optional>
#include <variant>

namespace app {
namespace {

// The news line's file on the maker's web server.
std::string TickerUrl() { return std::string("https://") + kMakerHost + "/tickertext/ticker.txt"; }

// The X server's resolution; 96 dots per inch when there is no server to ask.
DisplayDpi ReadDisplayDpi()
{
    const std::optional<platform::x11::ScreenDpi> dpi = platform::x11::ReadScreenDpi();
    return dpi ? DisplayDpi{dpi->x, dpi->y} : DisplayDpi{};
}

}  // namespace

void UsePhysicalPixels() { qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArrayLiteral("0")); }

CEuchreApp::CEuchreApp(int& argc, char** argv) : m_app(argc, argv)
{
    platform::x11::X11DesktopOrStatus opened = platform::x11::OpenX11Desktop();
    if (auto* desktop = std::get_if<std::unique_ptr<platform::x11::X11Desktop>>(&opened)) {
        m_desktop = std::move(*desktop);
        return;
    }
    // Without a usable X display the program still runs, on a desktop without windows, and says why.
    m_desktopStatus = std::get<std::string>(opened);
    // InitInstance dereferences m_desktop without a check, so the pointer must be set on this path
    // too.
    m_desktop = std::make_unique<platform::EmptyDesktop>();
    std::cerr << "euchre_assistant: " << m_desktopStatus << '\n';
}

CEuchreApp::~CEuchreApp() = default;

bool CEuchreApp::InitInstance(StatusBarTicker& ticker, std::vector<std::string>& tickerKeywords)
{
    // The locals from here on are what the dialog's context refers to. The dialog is declared last
    // and is therefore destroyed first, while they still exist.
    const platform::Services services{*m_desktop, platform::SystemClock(), platform::DefaultRandom()};
    const CConfig config;
    DesktopShellOpen shell;
    QtSoundPlayer sound;
    MakerSupportLibrary support(shell);
    StatusBarNewsTicker news(ticker);

    CEuchreDlg dialog(MainDialogContext{
        .board = std::make_unique<EuchreBoardPort>(services),
        .services = services,
        .config = config,
        .sound = sound,
        .shell = shell,
        .support = support,
        .ticker = news,
        .tickerKeywords = tickerKeywords,
        .tickerUrl = TickerUrl(),
        .appFolder = GetAppFolder(),
        .hooks = {},
        .displayDpi = ReadDisplayDpi(),
    });
    // The constructor has already set the caption, so the reason is appended to it: "Euchre
    // Assistant - " and the status text.
    if (!m_desktopStatus.empty())
        dialog.Frame().setWindowTitle(dialog.Frame().windowTitle() + QStringLiteral(" - ") +
                                      QString::fromStdString(m_desktopStatus));
    // The dialog's result is dropped: OK and Cancel both end the program.
    dialog.DoModal();
    return false;
}

}  // namespace app
