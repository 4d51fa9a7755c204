#include "site/window/practice_table_widget.h"

#include "site/render/table_renderer.h"
#include "site/session/qt_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace site {

PracticeTableWidget::PracticeTableWidget(const EngineOptions& options, std::ostream* log, SIZE windowSize,
                                         QWidget* parent)
    : QWidget(parent), m_session(options, log, kDefaultTableOrigin, "practice_table", [this] { RefreshIfChanged(); })
{
    setWindowTitle("Practice Table");
    setFixedSize(windowSize.cx, windowSize.cy);
    Refresh();
}

void PracticeTableWidget::RefreshIfChanged()
{
    if (!(m_session.Engine().View() == m_shown)) Refresh();
}

void PracticeTableWidget::Refresh()
{
    m_shown = m_session.Engine().View();
    m_page = ToQImage(RenderPage(m_shown, SIZE{width(), height()}, kDefaultTableOrigin));
    update();
}

void PracticeTableWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_page);
}

void PracticeTableWidget::resizeEvent(QResizeEvent*) { Refresh(); }

void PracticeTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    m_session.ButtonDown(POINT{point.x(), point.y()}, static_cast<std::int64_t>(event->timestamp()));
}

void PracticeTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    m_session.ButtonUp(POINT{point.x(), point.y()});
    // The answer to a click shows at once, as a page redraws what a click changed: a program that
    // reads the screen soon after its click must not find the screen from before it.
    repaint();
}

}  // namespace site
