// The automatic-play worker: its stop signal, its start and stop, and its cycle.
#include "board/worker.h"

#include "board/board.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <utility>

namespace board {

namespace {

// A cycle starts two step intervals after the start of the one before...
constexpr int kStepIntervalsPerPeriod = 2;
// ...or this long after the end of a cycle that took its whole period or more.
constexpr int kOverrunPauseMs = 150;
// Cycles at least this long read the table once more before they end.
constexpr int kSecondReadingPeriodMs = 1000;

}  // namespace

AutoResetEvent g_stopEvent;
std::unique_ptr<std::thread> g_pWorkerThread;

void AutoResetEvent::Set()
{
    const std::lock_guard lock(m_mutex);
    m_bSignalled = true;
}

void AutoResetEvent::Reset()
{
    const std::lock_guard lock(m_mutex);
    m_bSignalled = false;
}

bool AutoResetEvent::TryConsume()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_bSignalled, false);
}

bool AutoResetEvent::WaitFor(DWORD timeoutMs, platform::Clock& clock)
{
    const DWORD startTick = clock.TickCount();
    while (!TryConsume()) {
        const DWORD waitedMs = clock.TickCount() - startTick;  // unsigned: survives the wrap
        if (waitedMs >= timeoutMs) return false;
        clock.Sleep(std::min(kPollSliceMs, timeoutMs - waitedMs));
    }
    return true;
}

void BringWindowToFront(platform::Desktop& desktop, HWND window)
{
    if (window == kNoWindow || !desktop.IsWindow(window)) return;
    desktop.BringWindowToTop(window);
    desktop.SetForegroundWindow(window);
}

void Board::StartThread()
{
    BringWindowToFront(Services().desktop, m_hLastGameWnd);
    if (g_pWorkerThread) return;  // one worker at most, even one that has ended and not been stopped yet
    g_stopEvent.Reset();          // a signal left over from an earlier stop must not end the new worker
    try {
        g_pWorkerThread = std::make_unique<std::thread>(&Board::ThreadProc, this);
    } catch (const std::system_error&) {
        // No thread: automatic play shows as started, but no cycle runs and Stop finds no worker.
    }
}

void Board::StopThread(bool notify)
{
    if (g_pWorkerThread) {
        g_stopEvent.Set();
        // Waits for the worker however long its last cycle takes: every step of a cycle is
        // bounded and none waits for this thread, and a worker left running could outlive the
        // board or run beside the next one.
        g_pWorkerThread->join();
        g_pWorkerThread.reset();
    }
    if (notify) ClearRunState();
}

UINT Board::ThreadProc(Board* board)
{
    platform::Clock& clock = board->Services().clock;
    try {
        DWORD timeoutMs = 0;  // the first cycle starts at once
        while (!g_stopEvent.WaitFor(timeoutMs, clock)) {
            const DWORD startTick = clock.TickCount();
            // 64-bit: a hand-edited play speed near the int limit must not overflow the period.
            const std::int64_t periodMs = std::int64_t{kStepIntervalsPerPeriod} * board->m_nStepInterval;
            if (g_stopEvent.TryConsume()) break;

            board->m_bPlayMoves = true;
            board->DecideAndAct(true);
            clock.Sleep(static_cast<DWORD>(std::max(0, board->m_nPostActionDelay.load())));
            if (periodMs >= kSecondReadingPeriodMs) board->UpdateGame();
            board->m_nCycleCount.fetch_add(1);

            // Unsigned difference first: it survives the tick count's wrap.
            const std::int64_t elapsedMs = static_cast<DWORD>(clock.TickCount() - startTick);
            const std::int64_t remainingMs = periodMs - elapsedMs;
            timeoutMs = remainingMs > 0 ? static_cast<DWORD>(std::min<std::int64_t>(remainingMs, UINT32_MAX))
                                        : static_cast<DWORD>(kOverrunPauseMs);
        }
    } catch (...) {
        // An exception ends the worker quietly; the board lock is only ever held by scoped
        // guards, so it is free again.
    }
    return 0;
}

}  // namespace board
