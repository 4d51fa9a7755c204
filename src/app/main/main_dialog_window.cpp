// The main dialog's window commands: minimising into the notification area, restoring,
// collapsing and expanding the picture, and the user's clicks and cursor over the picture.
#include "app/main/main_dialog.h"

#include "app/main/dialog_frame.h"
#include "app/main/main_dialog_ids.h"
#include "board/board_layout.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace app {
namespace {

// How far the buttons and the window's bottom move when the picture is hidden or shown.
constexpr int kCollapseShift = 234;
constexpr char kWindowSection[] = "WINDOW";
constexpr char kExpandedKey[] = "EXPANDED";

POINT ToPoint(const QPointF& at) { return POINT{static_cast<int>(at.x()), static_cast<int>(at.y())}; }

}  // namespace

bool CEuchreDlg::OnSysCommand(UINT code)
{
    if ((code & 0xFFF0) == IDM_ABOUTBOX) {
        m_ctx.hooks.runAboutBox(this);
        return true;
    }
    // Hidden into the notification area only while the icon is really there: without it a
    // hidden window could not be brought back.
    if (code == SC_MINIMIZE && m_options.MinimizeToTray != 0 && m_tray.IsAdded()) {
        HideIntoTray();
        return true;
    }
    return false;
}

void CEuchreDlg::HideIntoTray()
{
    m_frame->hide();
    m_tray.ShowTrayIcon();
}

void CEuchreDlg::OnRestore()
{
    m_frame->showNormal();
    SetForegroundWindow();
    if (m_options.MinimizeToTray == 0 && m_frame->isVisible()) m_tray.HideTrayIcon();
}

void CEuchreDlg::BringToForeground() { SetForegroundWindow(); }

void CEuchreDlg::OnFrameTookRoom(QSize taken)
{
    m_tickerPlaceholder->move(m_tickerPlaceholder->pos() - QPoint(taken.width(), taken.height()));
}

void CEuchreDlg::OnCollapse()
{
    m_nCollapsedSkinTop = kCollapseShift;
    const bool collapse = m_bExpanded != FALSE;
    const int shift = collapse ? -kCollapseShift : kCollapseShift;
    m_boardView->setVisible(!collapse);
    for (ui::CBitmapBtn* button : {&m_btnStart, &m_btnShowHint, &m_btnPlayHint, &m_btnCollapse})
        button->move(button->x(), button->y() + shift);
    setFixedSize(width(), height() + shift);
    if (collapse) {
        m_btnCollapse.setText(QStringLiteral("Expand"));
        m_btnCollapse.LoadBitmaps(64, 62, 63, 65);
    } else {
        m_btnCollapse.setText(QStringLiteral("Collapse"));
        m_btnCollapse.LoadBitmaps(60, 58, 59, 61);
    }
    m_bExpanded = collapse ? FALSE : TRUE;
    m_ctx.config.WriteInt(kWindowSection, kExpandedKey, m_bExpanded);
    update();
}

void CEuchreDlg::OnLButtonDown(POINT clientPoint)
{
    if (PtInRect(board::kResetPlaqueRect, clientPoint)) {
        m_board->ResetAndRedraw();
        return;
    }
    if (m_boardView != nullptr) {
        const POINT boardPoint = ScreenToBoard(clientPoint);
        m_board->OnTrackerClick(boardPoint.x, boardPoint.y);
    }
}

POINT CEuchreDlg::ScreenToBoard(POINT clientPoint) const
{
    const QPoint atBoard = m_boardView->mapFromGlobal(mapToGlobal(QPoint(clientPoint.x, clientPoint.y)));
    return POINT{atBoard.x(), atBoard.y()};
}

bool CEuchreDlg::OnSetCursor(POINT clientPoint)
{
    if (m_hHandCursor && PtInRect(board::kResetPlaqueRect, clientPoint)) {
        setCursor(*m_hHandCursor);
        return true;
    }
    unsetCursor();
    return false;
}

void CEuchreDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonDown(ToPoint(event->position()));
    CSkinDialog::mousePressEvent(event);
}

void CEuchreDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnSetCursor(ToPoint(event->position()));
    CSkinDialog::mouseMoveEvent(event);
}

void CEuchreDlg::resizeEvent(QResizeEvent* event)
{
    CSkinDialog::resizeEvent(event);
    if (m_boardView != nullptr) m_boardView->update();
}

}  // namespace app
