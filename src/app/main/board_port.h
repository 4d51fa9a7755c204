// The board as the main dialog drives it: the board's fields and virtual operations through its
// base, and the direct calls that the dialog makes on it. The program's port wraps the Euchre
// board; tests hand in a board of their own that scripts the answers.
//
// Thread rule: the dialog calls every member on the user-interface thread.
#pragma once

#include "board/board.h"

#include <string>

class QWidget;

namespace app {

class BoardPort {
public:
    virtual ~BoardPort() = default;

    // The board's shared flags, counters and virtual operations (DecideAndAct, the move list).
    virtual board::Board& Base() = 0;

    virtual bool FindGameWindow() = 0;
    virtual bool UpdateGame() = 0;
    virtual void StartThread() = 0;
    // Stops the worker and waits until it has ended.
    virtual void StopThread(bool notify) = 0;
    virtual bool IsMouseFree() = 0;
    virtual std::string GetStatusText() = 0;
    // The user's clicks on the picture: the reset plaque, and a tracker cell at a board point.
    virtual void ResetAndRedraw() = 0;
    virtual void OnTrackerClick(int x, int y) = 0;

    // The widget that shows the board's picture, a child of `parent` (which owns it). It takes
    // no mouse input: clicks and cursor moves over it reach the dialog.
    virtual QWidget* CreateView(QWidget* parent) = 0;
};

}  // namespace app
