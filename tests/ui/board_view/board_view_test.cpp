// The board's window: it shows the board's painting, a repaint that a worker requests is painted
// on the user-interface thread (and dropped once the window has gone), and the user's clicks
// reach the plaque and the tracker.
#include "ui/board_view/board_view.h"

#include "board/board_canvas.h"
#include "cards/card.h"
#include "cards/table_state.h"
#include "tests/board/board_fixture.h"
#include "ui/board_view/qt_text_painter.h"
#include "ui/widgets/picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace board_test {
namespace {

// Counts its paints and remembers the thread of the last one.
class CountingBoardView final : public ui::BoardView {
public:
    using BoardView::BoardView;

    std::atomic<int> paints{0};
    std::thread::id paintThread;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        paintThread = std::this_thread::get_id();
        ++paints;
        BoardView::paintEvent(event);
    }
};

class BoardViewTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        view = std::make_unique<CountingBoardView>(board);
        view->resize(view->sizeHint());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QCoreApplication::processEvents();
    }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(view.get(), button, {}, at); }

    std::unique_ptr<CountingBoardView> view;
};

TEST_F(BoardViewTest, ItsSizeIsTheBackgroundsAndItShowsTheBoardsPainting)
{
    EXPECT_EQ(view->sizeHint(), QSize(227, 328));
    board.m_bTableShown = true;
    board.m_state.m_nTrump = Card::kSuitSpades;
    board.m_nGames = 4;

    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ui::QtTextPainter textPainter;
    const QImage painted = ui::ToQImage(board.OnPaint(SIZE{227, 328}, textPainter));
    EXPECT_EQ(shown, painted);
}

TEST_F(BoardViewTest, ARepaintRequestedByAWorkerHoldingTheLockIsPaintedOnTheUserInterfaceThread)
{
    const int before = view->paints;
    std::thread worker([this] {
        const auto locked = board.LockBoard();
        board.RepaintBoard();  // returns at once: the worker never waits for the window
    });
    worker.join();
    EXPECT_EQ(view->paints, before);  // requested, not yet painted
    EXPECT_TRUE(QTest::qWaitFor([this, before] { return view->paints > before; }));
    EXPECT_EQ(view->paintThread, std::this_thread::get_id());
}

// On the user-interface thread a repaint paints at once only what is pending (a request not yet
// painted, whether this thread's or a worker's that has reached the window), then requests one
// more paint: one repaint alone is one paint, not two.
TEST_F(BoardViewTest, OnTheUserInterfaceThreadARepaintPaintsAtOnceOnlyWhatIsPending)
{
    struct Case {
        const char* name;
        bool workerRequestsFirst;
        int repaints;
        int paintsAtOnce;
    };
    for (const Case& c : {Case{"one repaint", false, 1, 0}, Case{"two repaints", false, 2, 1},
                          Case{"a worker's request, then one repaint", true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        QCoreApplication::processEvents();
        const int before = view->paints;
        if (c.workerRequestsFirst) {
            std::thread worker([this] { board.RepaintBoard(); });
            worker.join();
            QCoreApplication::sendPostedEvents(view.get(), QEvent::MetaCall);  // the request arrives, unpainted
        }
        for (int i = 0; i < c.repaints; ++i) board.RepaintBoard();
        EXPECT_EQ(view->paints - before, c.paintsAtOnce);
        QCoreApplication::processEvents();
        EXPECT_EQ(view->paints - before, c.paintsAtOnce + 1) << "one more paint, from the last request";
    }
}

// Counts the events that reach one object, known only by its address: it may be gone.
class EventsTo final : public QObject {
public:
    explicit EventsTo(const QObject* receiver) : m_receiver(receiver)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventsTo() override { QCoreApplication::instance()->removeEventFilter(this); }
    EventsTo(const EventsTo&) = delete;
    EventsTo& operator=(const EventsTo&) = delete;

    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* /*event*/) override
    {
        count += watched == m_receiver ? 1 : 0;
        return false;
    }

private:
    const QObject* m_receiver;
};

TEST_F(BoardViewTest, ARequestAfterTheWindowHasGoneIsDropped)
{
    const QObject* gone = view.get();
    view.reset();
    const EventsTo eventsToTheGoneWindow(gone);
    std::thread worker([this] { board.RepaintBoard(); });
    worker.join();
    board.RepaintBoard();
    QCoreApplication::processEvents();
    EXPECT_EQ(eventsToTheGoneWindow.count, 0);
}

TEST_F(BoardViewTest, ClicksReachTheTrackerAndThePlaque)
{
    const int king = Card::kRankKing - 9;
    const int spades = Card::kSuitSpades - 1;
    board.m_state.Reset();

    Click(QPoint(27, 20));
    EXPECT_NE(board.m_state.m_bMarked[king][spades], FALSE);
    Click(QPoint(27, 20), Qt::RightButton);  // only the primary button counts
    EXPECT_NE(board.m_state.m_bMarked[king][spades], FALSE);
    Click(QPoint(180, 100));  // left of the plaque's rectangle: no cell there either
    EXPECT_NE(board.m_state.m_bMarked[king][spades], FALSE);

    for (const QPoint plaque : {QPoint(181, 75), QPoint(195, 110), QPoint(209, 149)}) {
        SCOPED_TRACE(testing::Message() << plaque.x() << "," << plaque.y());
        board.m_state.m_bMarked[king][spades] = TRUE;
        board.m_state.m_nTrump = Card::kSuitClubs;
        Click(plaque);
        EXPECT_EQ(board.m_state.m_bMarked[king][spades], FALSE);
        EXPECT_EQ(board.m_state.m_nTrump, 0);
    }
}

}  // namespace
}  // namespace board_test
