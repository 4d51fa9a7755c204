// One icon of the main window in the desktop's notification area: added with its tip, taken
// out and put back on request, removed for good; a right-button release on it opens its menu at
// the cursor and a double click sends the menu's default command to the main window.
//
// States: not added, shown (added and not hidden), hidden (added and hidden). When the desktop
// refuses the icon (no notification area) the object stays not added and every later call does
// nothing.
//
// Thread rule: only from the user-interface thread.
#pragma once

#include "platform/win_types.h"
#include "ui/widgets/tray_host.h"

#include <QIcon>

#include <memory>
#include <optional>

namespace ui {

// The callback message the main window gives the icon.
constexpr UINT WM_TRAY_NOTIFY = 0x0400 + 10;

// The window the icon's commands go to: the program's main window.
class TrayCommandTarget {
public:
    virtual ~TrayCommandTarget() = default;
    virtual void BringToForeground() = 0;
    virtual void OnTrayCommand(UINT command) = 0;
};

class CSystemTray {
public:
    explicit CSystemTray(TrayCommandTarget& mainWindow, std::unique_ptr<TrayHost> host = MakeQtTrayHost());
    ~CSystemTray();
    CSystemTray(const CSystemTray&) = delete;
    CSystemTray& operator=(const CSystemTray&) = delete;

    // Adds the icon with `tip` (cut to 127 bytes), `icon` and `id` (also the id of its menu);
    // returns whether the desktop took it.
    BOOL AddToTray(UINT callbackMessage, const char* tip, const QIcon& icon, UINT id);
    // Removes the icon for good (also when hidden); afterwards the object is not added.
    void RemoveFromTray();
    // From shown to hidden; nothing otherwise.
    void HideTrayIcon();
    // From hidden to shown; nothing otherwise.
    void ShowTrayIcon();
    // Chooses the menu's default item, by command id or by position. TRUE at once when the
    // pair is already stored; otherwise stores it and answers whether the icon's menu exists.
    BOOL SetDefaultMenuItem(UINT item, BOOL byPosition);

    // An event on the icon: `id` is the icon's id, `mouseEvent` WM_RBUTTONUP or WM_LBUTTONDBLCLK.
    // Returns 0 for another icon's id or a menu that cannot be had, 1 otherwise.
    int OnNotifyIconMessage(UINT id, UINT mouseEvent);

    BOOL IsAdded() const { return m_bAdded; }
    BOOL IsHidden() const { return m_bHidden; }
    const NotifyIconData& IconData() const { return m_nid; }

private:
    std::optional<PopupMenu> LoadMenuWithDefault() const;

    TrayCommandTarget& m_mainWindow;
    std::unique_ptr<TrayHost> m_host;
    BOOL m_bAdded = FALSE;
    BOOL m_bHidden = FALSE;
    NotifyIconData m_nid;
    UINT m_nDefaultMenuItem = 0;
    BOOL m_bDefaultByPosition = TRUE;
};

}  // namespace ui
