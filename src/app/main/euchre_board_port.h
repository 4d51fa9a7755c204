// The program's board for the main dialog: the Euchre board, shown by its board view.
//
// Thread rule: built, used and destroyed on the user-interface thread; its destruction stops a
// running worker (the board's own destructor does).
#pragma once

#include "app/main/board_port.h"
#include "board/euchre_board.h"
#include "platform/services.h"

namespace app {

class EuchreBoardPort final : public BoardPort {
public:
    explicit EuchreBoardPort(const platform::Services& services) : m_board(services) {}

    board::Board& Base() override { return m_board; }
    bool FindGameWindow() override { return m_board.FindGameWindow(); }
    bool UpdateGame() override { return m_board.UpdateGame(); }
    void StartThread() override { m_board.StartThread(); }
    void StopThread(bool notify) override { m_board.StopThread(notify); }
    bool IsMouseFree() override { return m_board.IsMouseFree(); }
    std::string GetStatusText() override { return m_board.GetStatusText(); }
    void ResetAndRedraw() override { m_board.ResetAndRedraw(); }
    void OnTrackerClick(int x, int y) override { m_board.OnTrackerClick(x, y); }
    QWidget* CreateView(QWidget* parent) override;

private:
    board::CEuchreBoard m_board;
};

}  // namespace app
