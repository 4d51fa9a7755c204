// The practice table in a window: the rendered page, refreshed as the engine moves on, and mouse
// clicks handed to the engine as the site's actions.
// Thread rule: a QWidget; use it only from the GUI thread.
#pragma once

#include "site/engine/practice_engine.h"
#include "site/render/practice_table_input.h"
#include "site/render/table_view.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <iosfwd>

namespace site {

class PracticeTableWidget : public QWidget {
public:
    // log: the decision log stream, kept alive by the caller; null for none.
    PracticeTableWidget(const EngineOptions& options, std::ostream* log, QWidget* parent = nullptr);

    // The screen as last painted.
    const TableView& ShownView() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnTimer();
    void Refresh();

    PracticeEngine m_engine;
    std::ostream* m_log;  // also takes a line for each click the table ignored
    PracticeTableInput m_input;
    QElapsedTimer m_clock;
    QTimer m_timer;
    TableView m_shown;
    QImage m_page;
};

}  // namespace site
