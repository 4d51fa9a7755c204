/*
 * Finds the game window and the table's origin in it, and looks for a button relative to that
 * origin. Public methods take the mutex, and the private helpers run with it already held.
 * LocateLocked chooses the window, notes what changed since the last run, takes a snapshot and
 * searches it. The snapshot and origin stay behind for FindOrangeButton, which takes no snapshot
 * of its own, so Locate has to run before it.
 */
#include "screen/game_screen.h"

#include "screen/game_window_finder.h"
#include "screen/locator_search_areas.h"
#include "screen/locator_zoom_reset.h"
#include "screen/mouse_input.h"
#include "screen/window_snapshot.h"

#include <optional>
#include <utility>

namespace screen {

GameScreen::GameScreen(const platform::Services& services, PictureLoader loadPicture)
    : m_services(services), m_pictures(std::move(loadPicture))
{}

bool GameScreen::Locate()
{
    const std::lock_guard lock(m_mutex);
    return LocateLocked();
}

POINT GameScreen::GetOrigin() const
{
    const std::lock_guard lock(m_mutex);
    return m_ptOrigin;
}

bool GameScreen::FindGameWindow()
{
    const std::lock_guard lock(m_mutex);
    return FindGameWindowLocked();
}

char GameScreen::FindOrangeButton(bool click)
{
    // Copied out under the lock, so that the click below is sent after the lock is released and
    // holds up no other caller.
    HWND window = kNoWindow;
    RECT button;
    {
        const std::lock_guard lock(m_mutex);
        // Declared after the lock and so destroyed before it, while the mutex is still held.
        const ScopedMatchTolerance tolerance(m_working.search, kButtonEdgeTolerance);
        const SnapshotSearch search = SearchOfSnapshot();
        const std::optional<POINT> edge = FindButtonEdge(search, OrangeButtonSearchArea(m_ptOrigin));
        if (!edge || !PassesButtonTests(search, *edge)) return '.';
        window = m_hWnd;
        button = OrangeButtonRect(*edge);
    }
    if (click) ClickInRect(m_services, window, button, kLeftButton, true, 0, 0);
    return 'X';
}

HWND GameScreen::GetGameWindow() const
{
    const std::lock_guard lock(m_mutex);
    return m_hWnd;
}

bool GameScreen::IsZoomResetPending() const
{
    const std::lock_guard lock(m_mutex);
    return m_working.locator.zoomResetPending;
}

LocatorState GameScreen::GetLocatorState() const
{
    const std::lock_guard lock(m_mutex);
    return m_working.locator;
}

int GameScreen::GetMatchTolerance() const
{
    const std::lock_guard lock(m_mutex);
    return m_working.search.matchTolerance;
}

bool GameScreen::FindGameWindowLocked()
{
    m_hWnd = ChooseGameWindow(m_services.desktop, m_working.locator, m_ptOrigin);
    return m_hWnd != kNoWindow;
}

bool GameScreen::LocateLocked()
{
    platform::Desktop& desktop = m_services.desktop;
    LocatorState& state = m_working.locator;
    // The window is chosen first, so m_hWnd is up to date even when a held mouse button ends the
    // run here.
    if (!FindGameWindowLocked() || IsMouseButtonDown(desktop, false)) return FailSearch();
    // Every area below is computed from this rectangle: without it there is nothing to search.
    const std::optional<RECT> window = desktop.WindowRect(m_hWnd);
    if (!window) return FailSearch();

    // Only the size counts: a window moved from (0, 0) to (100, 50) at 800 x 600 keeps its
    // originFound.
    if (window->Width() != state.lastWindow.Width() || window->Height() != state.lastWindow.Height())
        state.originFound = false;
    state.lastWindow = *window;
    if (m_hWnd != state.lastWnd) {
        state.originFound = false;
        state.zoomResetPending = true;
        state.windowChangeTick = m_services.clock.TickCount();
    }
    ResetZoomWhenDue();
    // Updated only after the comparison above; a run that failed earlier leaves the old value, so
    // the next one still notices the change.
    state.lastWnd = m_hWnd;

    // The phase depends on originFound as the previous run left it, or as the change checks above
    // have just cleared it.
    state.searchPhase = NextSearchPhase(state.searchPhase, state.originFound);
    const RECT area = SearchArea(state.searchPhase, SIZE{window->Width(), window->Height()}, state.lastHit);
    SnapshotWindowPart(desktop, *window, SnapshotPartFor(area), m_working.search);
    const std::optional<POINT> origin = FindTableOrigin(SearchOfSnapshot(), area, state.lastHit);
    if (!origin) return FailSearch();
    m_ptOrigin = *origin;
    state.originFound = true;
    return true;
}

// Forgets the origin but keeps the window and a pending zoom reset, so a later run can still carry
// that out.
bool GameScreen::FailSearch()
{
    m_ptOrigin = POINT{};
    m_working.locator.originFound = false;
    m_working.search.matchTolerance = 0;
    return false;
}

void GameScreen::ResetZoomWhenDue()
{
    LocatorState& state = m_working.locator;
    platform::Desktop& desktop = m_services.desktop;
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const DWORD elapsedMs = m_services.clock.TickCount() - state.windowChangeTick;
    if (!state.zoomResetPending || desktop.ForegroundWindow() != m_hWnd || elapsedMs < kZoomResetDelayMs) return;
    // Cleared before the browser test, so a window that is no browser is tested once per change
    // and not on every run.
    state.zoomResetPending = false;
    if (IsBrowserWindow(desktop, m_hWnd)) SendZoomReset(desktop);
}

SnapshotSearch GameScreen::SearchOfSnapshot()
{
    return SnapshotSearch{m_services.desktop, m_working.search, m_hWnd, m_pictures};
}

}  // namespace screen
