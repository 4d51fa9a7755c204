#include "site/window/practice_table_widget.h"

#include "site/render/ignored_click_json.h"
#include "site/render/layout.h"
#include "site/render/table_renderer.h"

#include <QMouseEvent>
#include <QPainter>

#include <iostream>
#include <ostream>

namespace site {
namespace {

constexpr int kTimerMs = 20;

QImage ToQImage(const platform::Image& image)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.width; ++x) line[x] = 0xFF000000u | image.At(x, y);
    }
    return out;
}

}  // namespace

PracticeTableWidget::PracticeTableWidget(const EngineOptions& options, std::ostream* log, QWidget* parent)
    : QWidget(parent), m_engine(options, log), m_log(log)
{
    setWindowTitle("Practice Table");
    setFixedSize(kDefaultWindowSize.cx, kDefaultWindowSize.cy);
    m_clock.start();
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
    m_timer.start(kTimerMs);
    Refresh();
}

void PracticeTableWidget::OnTimer()
{
    m_engine.Tick(static_cast<DWORD>(m_clock.elapsed()));
    if (!(m_engine.View() == m_shown)) Refresh();
}

void PracticeTableWidget::Refresh()
{
    m_shown = m_engine.View();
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
    m_input.ButtonDown(POINT{point.x(), point.y()}, static_cast<std::int64_t>(event->timestamp()));
}

void PracticeTableWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const std::optional<TableClick> click = m_input.ButtonUp(POINT{point.x(), point.y()});
    if (!click) return;
    const POINT game = WindowToGame(click->point, kDefaultTableOrigin);
    if (!m_engine.Apply(ActionAt(m_shown, game, click->kind))) {
        std::cerr << "practice_table: ignored " << (click->kind == ClickKind::kDouble ? "double click" : "click")
                  << " at game point (" << game.x << ", " << game.y << ")\n";
        if (m_log)
            *m_log << IgnoredClickJson(m_engine.GameNumber(), m_engine.DealNumber(), m_shown, game, click->kind) << '\n'
                   << std::flush;
    }
    Refresh();
    // The answer to a click shows at once, as a page redraws what a click changed: a program that
    // reads the screen soon after its click must not find the screen from before it.
    repaint();
}

}  // namespace site
