// The main dialog over the program's own board on a simulated desktop.
#include "tests/app/main/main_dialog_fixture.h"

#include "app/main/euchre_board_port.h"
#include "board/worker.h"

#include <QTimer>

namespace app_test {
namespace {

TEST_F(MainDialogTest, OnAnEmptyDesktopTheRealBoardFindsNoGame)
{
    Open(true, std::make_unique<app::EuchreBoardPort>(m_services));
    EXPECT_EQ(Pane(0), "Game Not Found");

    Dlg().OnTimer(app::TIMER_POLL);
    EXPECT_EQ(Pane(0), "Game Not Found");

    Dlg().OnPlayHint();
    EXPECT_FALSE(Dlg().Timers().IsSet(app::TIMER_PLAY_HINT)) << "no table read: no re-read";
    EXPECT_EQ(Pane(0), "Game Not Found");
    EXPECT_TRUE(m_desktop.InputLog().empty()) << "nothing is clicked";
}

TEST_F(MainDialogTest, ClosingDuringAutomaticPlayEndsTheWorkerWithTheBoard)
{
    Open(true, std::make_unique<app::EuchreBoardPort>(m_services));
    Dlg().OnStartStop();
    ASSERT_TRUE(Dlg().IsRunning());
    ASSERT_NE(board::g_pWorkerThread, nullptr);

    QTimer::singleShot(0, m_dialog.get(), [this] { Dlg().reject(); });
    Dlg().DoModal();
    m_dialog.reset();
    EXPECT_EQ(board::g_pWorkerThread, nullptr) << "the worker has ended and been joined";
}

}  // namespace
}  // namespace app_test
