// The main dialog's operations on the board: start and stop automatic play, show a hint, play
// a hint, the refresh of the picture, and putting the options into effect.
#include "app/main/main_dialog.h"

#include "app/main/dialog_frame.h"
#include "app/main/main_dialog_ids.h"
#include "app/settings/app_paths.h"
#include "platform/resources.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

namespace app {
namespace {

// The application's busy cursor while it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

std::chrono::system_clock::time_point WholeSeconds(std::chrono::system_clock::time_point at)
{
    return std::chrono::floor<std::chrono::seconds>(at);
}

}  // namespace

void CEuchreDlg::RefreshBoard()
{
    // The board's own repaint on this thread: a pending paint now, then one more requested.
    if (m_boardView != nullptr) m_board->Base().RepaintBoard();
    ShowBoardStatus();
}

void CEuchreDlg::SetAutoplayButtonPictures(bool running)
{
    if (running) {
        m_btnStart.LoadBitmaps(70, 71, 72, 73);
        m_btnStart.setText(QStringLiteral("Stop"));
    } else {
        m_btnStart.LoadBitmaps(56, 54, 55, 57);
        m_btnStart.setText(QStringLiteral("Start"));
    }
    m_btnStart.update();
}

void CEuchreDlg::OnStartStop()
{
    const WaitCursor busy;
    board::Board& board = m_board->Base();
    if (!m_bRunning) {
        m_btnShowHint.setEnabled(false);
        m_btnPlayHint.setEnabled(false);
        m_dtStart = WholeSeconds(m_ctx.hooks.now());
        board.m_bAutoPlay = TRUE;
        board.m_nStepInterval = m_options.PlaySpeed;
        m_timers.SetTimer(TIMER_AUTOPLAY, kAutoplayPeriodMs);
        m_timers.SetTimer(TIMER_CLOCK, kClockPeriodMs);
        OnTimer(TIMER_CLOCK);
        OnTimer(TIMER_AUTOPLAY);
        m_btnStart.setEnabled(false);
        m_board->StartThread();
        SetAutoplayButtonPictures(true);
        m_btnStart.setEnabled(true);
        m_bRunning = true;
        return;
    }
    m_timers.KillTimer(TIMER_AUTOPLAY);
    m_timers.KillTimer(TIMER_CLOCK);
    m_timers.KillTimer(TIMER_PLAY_HINT);
    board.m_bAutoPlay = FALSE;
    m_btnStart.setEnabled(false);
    m_board->StopThread(true);
    m_btnStart.setEnabled(true);
    SetAutoplayButtonPictures(false);
    SetStatus(1, "");
    m_btnShowHint.setEnabled(true);
    m_btnPlayHint.setEnabled(true);
    SetStatus(0, std::string(platform::LoadStringResource(IDS_MONITORING_GAME)));
    m_bRunning = false;
}

void CEuchreDlg::OnShowHint()
{
    board::Board& board = m_board->Base();
    m_nHintRetries = 0;
    board.m_bShowHint = true;
    board.m_bPlayMoves = false;
    board.DecideAndAct(true);
    RefreshBoard();
    m_timers.SetTimer(TIMER_HINT_DISPLAY, static_cast<DWORD>(board.m_nPostActionDelay.load()) + kShowHintDisplayMs);
}

void CEuchreDlg::OnPlayHint()
{
    board::Board& board = m_board->Base();
    if (!board.m_bGameFound) board.m_hGameWnd = kNoWindow;
    m_nHintRetries = 0;
    board.m_bPlayMoves = true;
    if (!board.DecideAndAct(true)) {
        ShowBoardStatus();
        return;
    }
    if (!m_options.AlwaysHint) board.ClearMoves();
    RefreshBoard();
    m_timers.SetTimer(TIMER_PLAY_HINT, kPlayHintPeriodMs);
}

void CEuchreDlg::ApplyOptions(bool atStartup)
{
    SetForegroundWindow();
    SetAlwaysOnTop(m_options.AlwaysOnTop != 0);
    if (atStartup && m_options.PlaySoundStartup2 != 0 && !m_options.SoundFile.empty())
        m_ctx.sound.Play(MakeAbsolutePath(m_ctx.appFolder, m_options.SoundFile));
    if (m_options.PlaySpeed < kMinPlaySpeedMs) m_options.PlaySpeed = kMinPlaySpeedMs;

    board::Board& board = m_board->Base();
    board.m_bUseRobot = m_options.bUseRobot;
    board.m_bAllowJoin = m_options.AllowJoin;
    if (m_options.AlwaysHint != 0)
        OnShowHint();
    else
        board.m_bShowHint = false;
    RefreshBoard();
    if (m_options.MinimizeToTray != 0)
        m_tray.ShowTrayIcon();
    else if (m_frame->isVisible())
        m_tray.HideTrayIcon();
    board.m_bShowHint = m_options.AlwaysHint != 0;
}

void CEuchreDlg::OnOptions()
{
    // The tray icon's menu stays usable while the options dialog is open: a second dialog over
    // the same record would let the last OK silently undo the first.
    if (m_bOptionsOpen) return;
    m_bOptionsOpen = true;
    const bool accepted = m_ctx.hooks.runOptionsDialog(m_options, this).accepted;
    m_bOptionsOpen = false;
    if (accepted) ApplyOptions(false);
}

void CEuchreDlg::SetForegroundWindow()
{
    m_frame->raise();
    m_frame->activateWindow();
}

void CEuchreDlg::SetAlwaysOnTop(bool onTop)
{
    const Qt::WindowFlags flags = m_frame->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == m_frame->windowFlags()) return;
    // QWidget::setWindowFlags would replace the native window, and with it the window the
    // game-window finder knows as the program's own: the native window takes the flag itself.
    m_frame->overrideWindowFlags(flags);
    if (QWindow* window = m_frame->windowHandle()) window->setFlags(flags);
}

}  // namespace app
