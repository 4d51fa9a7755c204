// The practice table in a window: the rendered page, refreshed as the engine moves on, and mouse
// presses and releases handed to the table's session.
// Thread rule: a QWidget; use it only from the GUI thread.
#pragma once

#include "site/render/table_renderer.h"
#include "site/render/table_view.h"
#include "site/session/practice_table_session.h"

#include <QImage>
#include <QWidget>

namespace site {

class PracticeTableWidget : public QWidget {
public:
    // log: the decision log stream, kept alive by the caller; null for none.
    PracticeTableWidget(const EngineOptions& options, std::ostream* log, SIZE windowSize = kDefaultWindowSize,
                        QWidget* parent = nullptr);

    // The screen as last painted.
    const TableView& ShownView() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshIfChanged();
    void Refresh();

    PracticeTableSession m_session;
    TableView m_shown;
    QImage m_page;
};

}  // namespace site
