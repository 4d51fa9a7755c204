// What the notification-area icon needs from the desktop: a place for the icon, a popup menu at
// a point, and the cursor position. The Qt implementation is MakeQtTrayHost(); tests use a fake.
//
// Thread rule: only from the user-interface thread.
#pragma once

#include "platform/win_types.h"
#include "ui/widgets/tray_menu.h"

#include <QIcon>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

// Mouse events on the icon, as the icon's callback reports them.
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONUP = 0x0205;

// The parts of the icon's record that the desktop shows.
constexpr UINT NIF_MESSAGE = 0x1;
constexpr UINT NIF_ICON = 0x2;
constexpr UINT NIF_TIP = 0x4;

// Longest tip the icon carries, in bytes.
constexpr std::size_t kMaxTipLength = 127;

struct NotifyIconData {
    UINT uID = 0;  // the icon's id, also the id of its menu resource
    UINT uFlags = 0;
    UINT uCallbackMessage = 0;
    QIcon hIcon;
    std::string szTip;
};

class TrayHost {
public:
    // Receives (icon id, mouse event) for every event on a shown icon.
    using EventSink = std::function<void(UINT id, UINT mouseEvent)>;

    virtual ~TrayHost() = default;

    virtual void SetEventSink(EventSink sink) = 0;
    // Puts the icon into the notification area; false when the desktop refuses it (no area).
    virtual bool AddIcon(const NotifyIconData& icon) = 0;
    // Takes the icon out of the notification area; false when it was not there.
    virtual bool DeleteIcon(const NotifyIconData& icon) = 0;
    // Opens `menu` with its top-left corner at `at` (screen pixels) and returns the chosen
    // command, or nullopt when the menu was dismissed.
    virtual std::optional<UINT> TrackPopupMenu(const PopupMenu& menu, POINT at) = 0;
    // The cursor position in screen pixels.
    virtual POINT CursorPos() const = 0;
};

// The host over QSystemTrayIcon. Without a notification area on the desktop
// (QSystemTrayIcon::isSystemTrayAvailable() false) every AddIcon is refused.
std::unique_ptr<TrayHost> MakeQtTrayHost();

}  // namespace ui
