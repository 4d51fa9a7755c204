// The board's mouse actions: the absolute cursor move of every click sequence, the test whether the
// user leaves the mouse alone, and the single click that answers the site's boxes.
#include "board/board.h"

#include "screen/mouse_input.h"

namespace board {

namespace {
constexpr DWORD kClickPauseMs = 4;
}  // namespace

void Board::MoveMouse(int x, int y) { screen::MoveMouseAbsolute(m_services.desktop, x, y); }

bool Board::IsMouseFree() const { return !screen::IsPrimaryMouseButtonDown(m_services.desktop); }

void Board::ClickAt(POINT* point)
{
    if (!m_bPlayMoves) return;
    const Guard locked = LockBoard();
    const POINT saved = m_services.desktop.CursorPos();
    POINT target = *point;
    if (!GameToScreen(&target)) return;  // the game window has gone: a click from a zero rectangle would land anywhere
    *point = target;

    MoveMouse(target.x, target.y);
    m_services.clock.Sleep(kClickPauseMs);
    screen::MouseClick(m_services.desktop);
    m_services.clock.Sleep(kClickPauseMs);
    MoveMouse(saved.x, saved.y);

    m_bShowButtonHint = false;
    RepaintBoard();
}

}  // namespace board
