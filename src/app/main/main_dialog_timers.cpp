// The main dialog's timers: the poll and the hint road, keeping the game window in front, the
// supervisor of automatic play with its stop rules, the play clock, the re-reads after Play
// Hint and the end of a shown hint.
#include "app/main/main_dialog.h"

#include "app/main/main_dialog_ids.h"
#include "screen/mouse_input.h"

namespace app {

// OnStartStop also calls this directly for the clock and the supervisor, so both handlers run once
// before their first period ends and while m_bRunning is still false.
void CEuchreDlg::OnTimer(UINT timerId)
{
    switch (timerId) {
    case TIMER_KEEP_IN_FRONT: OnKeepInFrontTimer(); break;
    case TIMER_AUTOPLAY: OnSupervisorTimer(); break;
    case TIMER_CLOCK: OnClockTimer(); break;
    case TIMER_PLAY_HINT: OnPlayHintTimer(); break;
    case TIMER_HINT_DISPLAY: OnHintDisplayTimer(); break;
    case TIMER_POLL: OnPollTimer(); break;
    default: break;
    }
}

void CEuchreDlg::OnKeepInFrontTimer()
{
    board::Board& board = m_board->Base();
    platform::Desktop& desktop = m_ctx.services.desktop;
    // One copy of the handle serves both the test and the raise, so the window checked is the one
    // brought forward.
    const HWND gameWindow = board.m_hLastGameWnd;
    if (!board.m_bAutoPlay || !m_board->IsMouseFree() || gameWindow == kNoWindow || !desktop.IsWindow(gameWindow))
        return;
    desktop.BringWindowToTop(gameWindow);
    desktop.SetForegroundWindow(gameWindow);
}

// OnStartStop is a toggle, so calling it while play is stopped would start play. The m_bRunning
// test also covers the handlers OnStartStop runs before it sets the flag: a rule that held then
// would re-enter the start branch.
void CEuchreDlg::StopIf(bool stopRuleHolds)
{
    if (stopRuleHolds && m_bRunning) OnStartStop();
}

void CEuchreDlg::OnSupervisorTimer()
{
    board::Board& board = m_board->Base();
    // Reads and zeroes the count in one step, so a cycle that ends in between is kept for the next
    // tick. At 0 the window and held-button rules are skipped.
    const int completedCycles = board.m_nCycleCount.exchange(0);
    if (completedCycles > 0) {
        RefreshBoard();
        platform::Desktop& desktop = m_ctx.services.desktop;
        const HWND gameWindow = board.m_hLastGameWnd;
        const bool gameWindowGone = gameWindow == kNoWindow || !desktop.IsWindow(gameWindow) ||
                                    !desktop.IsWindowVisible(gameWindow) || desktop.IsIconic(gameWindow);
        if (gameWindowGone) {
            StopIf(true);
        } else {
            const bool buttonDown = screen::IsMouseButtonDown(desktop, false);
            const POINT cursor = buttonDown ? desktop.CursorPos() : POINT{0, 0};
            StopIf(m_heldButton.Sample(m_ctx.services.clock.TickCount(), buttonDown, cursor));
        }
    }
    ShowBoardStatus();
}

void CEuchreDlg::OnClockTimer()
{
    const auto now = m_ctx.hooks.now();
    const auto elapsed = std::chrono::floor<std::chrono::seconds>(now - m_dtStart);
    SetStatus(1, FormatElapsed(elapsed));
    const auto limit = PlayTimeLimit(m_options.PlayTime);
    // Comes after the status text because stopping clears pane 1. With PlayTime 2 and a start at
    // 10:00:00, the first tick at or after 12:00:00 stops play.
    StopIf(limit && m_dtStart + *limit <= now);
}

void CEuchreDlg::OnPlayHintTimer()
{
    board::Board& board = m_board->Base();
    if (m_board->UpdateGame()) RefreshBoard();
    m_timers.KillTimer(TIMER_PLAY_HINT);
    ShowBoardStatus();
    if (!board.m_bGameFound) {
        // Re-arms the one-shot while no game is found: failures 1 to 10 each set it again, the
        // eleventh gives up.
        if (++m_nHintRetries <= kMaxHintRetries) m_timers.SetTimer(TIMER_PLAY_HINT, kPlayHintPeriodMs);
        ShowBoardStatus();
        return;
    }
    if (m_options.AlwaysHint != 0) OnShowHint();
}

void CEuchreDlg::OnHintDisplayTimer()
{
    if (m_options.AlwaysHint == 0) {
        m_board->Base().m_bShowHint = false;
        RefreshBoard();
    }
    m_timers.KillTimer(TIMER_HINT_DISPLAY);
}

void CEuchreDlg::OnPollTimer()
{
    board::Board& board = m_board->Base();
    if (board.m_bAutoPlay) {
        RefreshBoard();
        return;
    }
    if (!m_board->FindGameWindow()) {
        ShowBoardStatus();
        return;
    }
    if (WithinActionWait(m_ctx.services.clock.TickCount(), board.m_dwLastActionTick, board.m_nPostActionDelay)) {
        RefreshBoard();
        return;
    }
    board.SnapshotMoves();
    // OnPlayHint leaves this flag true, so the poll clears it before its own DecideAndAct.
    board.m_bPlayMoves = false;
    const bool ok = board.DecideAndAct(true);
    // Unchanged moves return before the display timer is re-armed, so the 450 ms poll does not
    // keep postponing the end of a shown hint.
    if (!ok || m_options.AlwaysHint == 0 || board.MovesUnchanged()) {
        RefreshBoard();
        return;
    }
    board.m_bShowHint = true;
    RefreshBoard();
    m_timers.KillTimer(TIMER_HINT_DISPLAY);
    m_timers.SetTimer(TIMER_HINT_DISPLAY, static_cast<DWORD>(board.m_nPostActionDelay.load()) + kPollHintDisplayMs);
    RefreshBoard();
}

}  // namespace app
