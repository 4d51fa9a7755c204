/*
 * Keeps one notification-area icon in step with two flags, added and hidden, and turns its mouse
 * events into commands for the main window. The record that AddToTray fills is reused by the later
 * remove, hide and show calls, and its id both filters incoming events and selects the menu. The
 * menu is built afresh for each use, so only the stored default item and its by-position flag
 * carry over between events.
 */
#include "ui/widgets/system_tray.h"

namespace ui {
namespace {

constexpr UINT kShownFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;

}  // namespace

CSystemTray::CSystemTray(TrayCommandTarget& mainWindow, std::unique_ptr<TrayHost> host)
    : m_mainWindow(mainWindow), m_host(std::move(host))
{
    m_host->SetEventSink([this](UINT id, UINT mouseEvent) { OnNotifyIconMessage(id, mouseEvent); });
}

CSystemTray::~CSystemTray()
{
    // The icon goes first, while the host still exists. Clearing the sink then drops the captured
    // this pointer before the members are destroyed.
    RemoveFromTray();
    m_host->SetEventSink({});
}

BOOL CSystemTray::AddToTray(UINT callbackMessage, const char* tip, const QIcon& icon, UINT id)
{
    m_nid.uID = id;
    m_nid.uFlags = kShownFlags;
    m_nid.uCallbackMessage = callbackMessage;
    m_nid.hIcon = icon;
    // A null tip becomes an empty one; a tip of 130 bytes keeps its first 127.
    m_nid.szTip = tip == nullptr ? std::string() : std::string(tip).substr(0, kMaxTipLength);
    m_bAdded = m_host->AddIcon(m_nid) ? TRUE : FALSE;
    return m_bAdded;
}

void CSystemTray::RemoveFromTray()
{
    if (!m_bAdded) return;
    m_nid.uFlags = 0;
    m_host->DeleteIcon(m_nid);
    m_bAdded = FALSE;
}

void CSystemTray::HideTrayIcon()
{
    if (!m_bAdded || m_bHidden) return;
    m_nid.uFlags = NIF_ICON;
    m_host->DeleteIcon(m_nid);
    m_bHidden = TRUE;
}

void CSystemTray::ShowTrayIcon()
{
    if (!m_bAdded || !m_bHidden) return;
    m_nid.uFlags = kShownFlags;
    m_host->AddIcon(m_nid);
    m_bHidden = FALSE;
}

BOOL CSystemTray::SetDefaultMenuItem(UINT item, BOOL byPosition)
{
    // The initial pair is position 0, by position, so asking for exactly that returns TRUE without
    // loading a menu.
    if (m_nDefaultMenuItem == item && m_bDefaultByPosition == byPosition) return TRUE;
    m_nDefaultMenuItem = item;
    m_bDefaultByPosition = byPosition;
    std::optional<PopupMenu> menu = LoadPopupMenu(m_nid.uID);
    if (!menu) return FALSE;
    menu->SetMenuDefaultItem(item, byPosition);
    return TRUE;
}

std::optional<PopupMenu> CSystemTray::LoadMenuWithDefault() const
{
    std::optional<PopupMenu> menu = LoadPopupMenu(m_nid.uID);
    if (menu) menu->SetMenuDefaultItem(m_nDefaultMenuItem, m_bDefaultByPosition);
    return menu;
}

int CSystemTray::OnNotifyIconMessage(UINT id, UINT mouseEvent)
{
    if (id != m_nid.uID) return 0;
    // Higher bits are ignored: 0x10205 is handled as 0x0205, WM_RBUTTONUP.
    switch (mouseEvent & 0xFFFF) {
    case WM_RBUTTONUP: {
        const std::optional<PopupMenu> menu = LoadMenuWithDefault();
        if (!menu) return 0;
        if (const std::optional<UINT> command = m_host->TrackPopupMenu(*menu, m_host->CursorPos())) {
            m_mainWindow.OnTrayCommand(*command);
        }
        return 1;
    }
    case WM_LBUTTONDBLCLK: {
        m_mainWindow.BringToForeground();
        std::optional<UINT> command = m_nDefaultMenuItem;
        // A stored command id is sent as it is, while a position must first be translated through
        // the menu: 0 gives SC_RESTORE, 1 is a separator and sends nothing.
        if (m_bDefaultByPosition) {
            const std::optional<PopupMenu> menu = LoadPopupMenu(m_nid.uID);
            if (!menu) return 0;
            command = menu->CommandAt(m_nDefaultMenuItem);  // none for a separator or past the end
        }
        if (command) m_mainWindow.OnTrayCommand(*command);
        return 1;
    }
    default: return 1;
    }
}

}  // namespace ui
