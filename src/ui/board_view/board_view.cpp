#include "ui/board_view/board_view.h"

#include "board/board_layout.h"
#include "ui/widgets/picture.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <mutex>
#include <thread>
#include <utility>

namespace ui {

// Carries the board's repaint requests to the widget while it exists. The board keeps the relay
// in its handlers, so it outlives the widget; the widget detaches it when it goes.
class BoardView::RepaintRelay {
public:
    // Made on the widget's thread, the user-interface thread.
    explicit RepaintRelay(BoardView* view) : m_view(view), m_viewThread(std::this_thread::get_id()) {}

    void Detach()
    {
        const std::lock_guard lock(m_mutex);
        m_view = nullptr;
    }

    // User-interface thread only: a pending repaint is done now. The widget can only go on this
    // thread, so it stays alive through the paint without holding the relay's lock (the paint
    // takes the board lock, which a worker may hold while it requests a repaint).
    void PaintNow()
    {
        BoardView* view = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            view = m_view;
        }
        if (view != nullptr) view->PaintPending();
    }

    // Any thread: the whole board is marked for repaint, at once on the widget's thread and
    // otherwise through a queued call, which Qt drops if the widget is destroyed before it runs.
    void Request()
    {
        const std::lock_guard lock(m_mutex);
        BoardView* view = m_view;
        if (view == nullptr) return;
        if (std::this_thread::get_id() == m_viewThread)
            view->Invalidate();
        else
            QMetaObject::invokeMethod(
                view, [view] { view->Invalidate(); }, Qt::QueuedConnection);
    }

private:
    std::mutex m_mutex;
    BoardView* m_view;
    const std::thread::id m_viewThread;
};

BoardView::BoardView(board::CEuchreBoard& board, QWidget* parent)
    : QWidget(parent), m_board(board), m_relay(std::make_shared<RepaintRelay>(this))
{
    // Every paint covers the whole widget from the back buffer: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_board.SetRepaintHandlers([relay = m_relay] { relay->PaintNow(); }, [relay = m_relay] { relay->Request(); });
}

BoardView::~BoardView() { m_relay->Detach(); }

QSize BoardView::sizeHint() const { return QSize(m_board.m_bmpBackground.width, m_board.m_bmpBackground.height); }

void BoardView::PaintPending()
{
    if (m_paintPending) repaint();
}

void BoardView::Invalidate()
{
    m_paintPending = true;
    update();
}

void BoardView::paintEvent(QPaintEvent* event)
{
    // The board is read below, after every request made so far: a paint of the whole board
    // serves them all.
    if (QRegion(rect()).subtracted(event->region()).isEmpty()) m_paintPending = false;
    const platform::Image frame = m_board.OnPaint(SIZE{width(), height()}, m_textPainter);
    QPainter painter(this);
    painter.drawImage(0, 0, ToQImage(frame));
}

void BoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (PtInRect(board::kResetPlaqueRect, POINT{at.x(), at.y()}))
        m_board.ResetAndRedraw();
    else
        m_board.OnTrackerClick(at.x(), at.y());
    event->accept();
}

}  // namespace ui
