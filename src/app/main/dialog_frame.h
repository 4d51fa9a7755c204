// The main dialog's top-level window: the dialog's menu bar above the dialog itself, sized to
// the dialog. It hands the window's events to the dialog: the close box ends the dialog, and a
// minimise is offered to it first (it may hide the window into the notification area instead).
//
// Thread rule: user-interface thread only.
#pragma once

#include "platform/win_types.h"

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
    // Sizes the window, menu bar included, to `outer`: the dialog takes what the menu bar
    // leaves. The window manager's caption and borders lie outside.
    void SetOuterSize(SIZE outer);
    // The "&Rooms" submenu, the second of the menu bar.
    QMenu* RoomsMenu() const { return m_roomsMenu; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CEuchreDlg& m_dialog;
    QMenuBar* m_menuBar = nullptr;  // owned by the frame (Qt parent)
    QMenu* m_roomsMenu = nullptr;   // owned by the menu bar
};

}  // namespace app
