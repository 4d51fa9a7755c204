/*
 * Wraps the dialog in a top-level window and keeps the two sizes in step. The layout makes the
 * window follow the dialog's fixed size, so every size change is made on the dialog. Move and
 * resize events run FollowFrame, which does nothing until SetOuterSize has recorded a frame to
 * compare with. Menu items carry command ids to the dialog's OnCommand, while close and minimise
 * go to its reject and OnSysCommand.
 */
#include "app/main/dialog_frame.h"

#include "app/dialogs/command_ids.h"
#include "app/main/main_dialog.h"
#include "app/main/main_dialog_ids.h"
#include "ui/widgets/tray_menu.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace app {
namespace {

// One item of a menu, carrying its command id.
void AddCommand(QMenu* menu, const char* text, UINT commandId, CEuchreDlg& dialog)
{
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(commandId);
    QObject::connect(action, &QAction::triggered, menu, [&dialog, commandId] { dialog.OnCommand(commandId); });
}

}  // namespace

DialogFrame::DialogFrame(CEuchreDlg& dialog) : m_dialog(dialog)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_menuBar = new QMenuBar(this);
    // A native menu bar would lie outside the window on some desktops, and the layout could not
    // count its height.
    m_menuBar->setNativeMenuBar(false);

    QMenu* options = m_menuBar->addMenu(QStringLiteral("&Options"));
    AddCommand(options, "&Program options...", ui::ID_PROGRAM_OPTIONS, dialog);
    options->addSeparator();
    AddCommand(options, "Request a feature", ID_REQUEST_FEATURE, dialog);

    m_roomsMenu = m_menuBar->addMenu(QStringLiteral("&Rooms"));
    AddCommand(m_roomsMenu, "ID_ROOMS", ID_ROOMS_PLACEHOLDER, dialog);

    QMenu* help = m_menuBar->addMenu(QStringLiteral("&Help"));
    AddCommand(help, "&About...", ID_APP_ABOUT, dialog);
    help->addSeparator();
    AddCommand(help, "&Website", ID_HELP_WEBSITE, dialog);
    AddCommand(help, "&Instructions", ID_HELP_INSTRUCTIONS, dialog);
    help->addSeparator();
    AddCommand(help, "&Submit a bug report", ID_HELP_BUG_REPORT, dialog);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes exactly the layout's size and cannot be dragged larger; resizing the dialog
    // is what resizes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(m_menuBar);
    // Qt::Widget turns the dialog, by default a window of its own, into an embedded child.
    dialog.setParent(this, Qt::Widget);
    layout->addWidget(&dialog);
    // Focus given to the window lands on the dialog, whose keyPressEvent handles Enter.
    setFocusProxy(&dialog);
}

DialogFrame::~DialogFrame() = default;

void DialogFrame::SetOuterSize(SIZE outer)
{
    layout()->activate();  // the window's size as its layout makes it: the dialog plus the menu bar
    // With no frame, an outer size of 233 x 387 and a menu bar 22 high leave the dialog 233 x 365.
    const QSize menuBar = size() - m_dialog.size();
    m_frameAllowedFor = FrameMargins();
    m_keepsOuterSize = true;
    m_dialog.setFixedSize(outer.cx - menuBar.width() - m_frameAllowedFor.left() - m_frameAllowedFor.right(),
                          outer.cy - menuBar.height() - m_frameAllowedFor.top() - m_frameAllowedFor.bottom());
    layout()->activate();
}

QMargins DialogFrame::FrameMargins() const
{
    // There is no window handle until the native window has been created.
    return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

void DialogFrame::FollowFrame()
{
    if (!m_keepsOuterSize || !isVisible()) return;
    const QMargins frame = FrameMargins();
    // Margins can grow or shrink: a new frame of 4 left, 4 right, 30 top and 4 bottom takes 8 x 34
    // from the dialog, and losing it gives the same back.
    const QMargins grown = frame - m_frameAllowedFor;
    if (grown.isNull()) return;
    // Recorded before the dialog is resized, because that resize can bring resizeEvent back here;
    // the nested call then finds no difference and stops.
    m_frameAllowedFor = frame;
    const QSize taken(grown.left() + grown.right(), grown.top() + grown.bottom());
    m_dialog.setFixedSize(m_dialog.size() - taken);
    m_dialog.OnFrameTookRoom(taken);
}

void DialogFrame::closeEvent(QCloseEvent* event)
{
    // reject() emits finished, which hides this window and ends DoModal's loop.
    m_dialog.reject();
    event->accept();
}

void DialogFrame::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FollowFrame();  // a window manager frames a window as it places it
}

void DialogFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FollowFrame();
}

void DialogFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // The window has already been minimised when this arrives: a dialog that hides into the
    // notification area gets its window back to normal (hidden) once this event is over.
    QTimer::singleShot(0, this, [this] {
        // Checked again because the window may have been restored before the zero timer fired.
        if (isMinimized() && m_dialog.OnSysCommand(SC_MINIMIZE)) setWindowState(windowState() & ~Qt::WindowMinimized);
    });
}

}  // namespace app
