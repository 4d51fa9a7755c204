// The main dialog over the program's own board on a simulated desktop.
#include "tests/app/main/main_dialog_fixture.h"

#include "app/main/euchre_board_port.h"
#include "board/worker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

namespace app_test {
namespace {

// Counts the paints of one widget.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// While the program watches a game window, a poll repaints the board once: the refresh paints at
// once only a paint that is already pending, and requests one.
TEST_F(MainDialogTest, WhileWatchingEachPollPaintsTheBoardOnce)
{
    Open(true, std::make_unique<app::EuchreBoardPort>(m_services));
    AddDesktopGameWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dlg().Frame()));
    PaintCounter boardView(*Dlg().Control(app::IDC_BOARD));

    struct Case {
        const char* name;
        DWORD clockAdvanceMs;
    };
    for (const Case& c : {Case{"just after the last action: the picture only", 0},
                          Case{"the hint road: a reading, then the picture", 1000}}) {
        SCOPED_TRACE(c.name);
        QCoreApplication::processEvents();
        const int before = boardView.paints;
        m_clock.Advance(c.clockAdvanceMs);
        Dlg().OnTimer(app::TIMER_POLL);
        QCoreApplication::processEvents();
        EXPECT_EQ(boardView.paints - before, 1);
    }
}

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
