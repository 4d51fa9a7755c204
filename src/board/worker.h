// The automatic-play worker's program-wide objects: its stop signal and the one worker thread.
// The worker's cycle itself is Board::ThreadProc; Board::StartThread and Board::StopThread start
// and end it.
//
// Thread rules:
// - g_stopEvent may be set, reset, tested and waited on from any thread.
// - g_pWorkerThread is touched only by Board::StartThread and Board::StopThread, on the
//   user-interface thread. There is at most one worker in the program.
// - Board::StopThread waits for the worker to finish its cycle, which may need the board lock:
//   never call it while holding the board lock.
#pragma once

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/win_types.h"

#include <memory>
#include <mutex>
#include <thread>

namespace board {

// An event that resets itself: Set signals it, and the first wait or test that sees the signal
// consumes it. Not signalled when made.
class AutoResetEvent {
public:
    void Set();
    void Reset();
    // Consumes the signal when it is set; never waits. True when it was set.
    bool TryConsume();
    // Waits up to timeoutMs of the clock's time for the signal, consuming it; true when it came,
    // false when the time ran out. The time passes as the clock's sleeps of at most kPollSliceMs,
    // with the signal tested before each, so a wait driven by a test's clock runs in the test's
    // time, and a signal ends a wait within one slice.
    bool WaitFor(DWORD timeoutMs, platform::Clock& clock);

    static constexpr DWORD kPollSliceMs = 10;

private:
    std::mutex m_mutex;
    bool m_bSignalled = false;
};

// The worker's stop signal: reset before a worker starts, set to stop it.
extern AutoResetEvent g_stopEvent;

// The worker thread while there is one, running or ended but not yet joined; empty otherwise.
extern std::unique_ptr<std::thread> g_pWorkerThread;

// Brings the window to the top and makes it the foreground window, when it is still a window.
// Does nothing for kNoWindow.
void BringWindowToFront(platform::Desktop& desktop, HWND window);

}  // namespace board
