// The main dialog's top-level window: the dialog's menu bar above the dialog itself, sized to
// the dialog. It hands the window's events to the dialog: the close box ends the dialog, and a
// minimise is offered to it first (it may hide the window into the notification area instead).
// Given an outer size, it keeps the window at that size with the window manager's frame, which
// is known only once the manager has framed the shown window.
//
// Thread rule: user-interface thread only.
#pragma once

#include "platform/win_types.h"

#include <QMargins>
#include <QWidget>

class QMenu;
class QMenuBar;

namespace app {

class CEuchreDlg;

// The menu bar's commands.
constexpr UINT ID_ROOMS_PLACEHOLDER = 50000;

class DialogFrame : public QWidget {
public:
    // Takes `dialog` as its child below the menu bar; every menu command goes to
    // dialog.OnCommand. The dialog must outlive the frame or leave it before it goes.
    explicit DialogFrame(CEuchreDlg& dialog);
    ~DialogFrame() override;

    QMenuBar* MenuBar() const { return m_menuBar; }
    // Sizes the window, the window manager's frame and the menu bar included, to `outer`: the
    // dialog takes what they leave. A frame that appears or changes later takes its room from
    // the dialog, so the outer size stays; a window without a frame has the outer size itself.
    void SetOuterSize(SIZE outer);
    // The "&Rooms" submenu, the second of the menu bar.
    QMenu* RoomsMenu() const { return m_roomsMenu; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The window manager's frame around the window as it is now; none before it is framed.
    QMargins FrameMargins() const;
    // Gives the dialog's room to a frame that differs from the one its size already allows for.
    void FollowFrame();

    CEuchreDlg& m_dialog;
    bool m_keepsOuterSize = false;  // an outer size was set: the dialog makes room for the frame
    QMargins m_frameAllowedFor;     // the frame that the dialog's size leaves room for
    QMenuBar* m_menuBar = nullptr;  // owned by the frame (Qt parent)
    QMenu* m_roomsMenu = nullptr;   // owned by the menu bar
};

}  // namespace app
