/*
 * Implements the tray host on Qt's tray icon and menu. Activations of the icon are translated into
 * Windows mouse messages and passed to the event sink with the id given to AddIcon. The host owns
 * one icon at a time, and adding another replaces it.
 */
#include "ui/widgets/tray_host.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace ui {
namespace {

class QtTrayHost final : public TrayHost {
public:
    void SetEventSink(EventSink sink) override { m_sink = std::move(sink); }

    bool AddIcon(const NotifyIconData& icon) override
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
        m_icon = std::make_unique<QSystemTrayIcon>(icon.hIcon);
        m_icon->setToolTip(QString::fromUtf8(icon.szTip.c_str()));
        const UINT id = icon.uID;
        // The id is captured by value because `icon` belongs to the caller. The lambda also uses
        // this object, which owns the icon; the connection ends when the icon is destroyed.
        QObject::connect(m_icon.get(), &QSystemTrayIcon::activated, m_icon.get(),
                         [this, id](QSystemTrayIcon::ActivationReason reason) { Forward(id, reason); });
        m_icon->show();
        return true;
    }

    bool DeleteIcon(const NotifyIconData& /*icon*/) override
    {
        if (!m_icon) return false;
        m_icon.reset();
        return true;
    }

    std::optional<UINT> TrackPopupMenu(const PopupMenu& menu, POINT at) override
    {
        QMenu popup;
        for (std::size_t index = 0; index < menu.items.size(); ++index) {
            const MenuItem& item = menu.items[index];
            if (item.IsSeparator()) {
                popup.addSeparator();
                continue;
            }
            QAction* action = popup.addAction(QString::fromUtf8(item.text.c_str()));
            action->setData(item.command);
            // The default is matched by its index in menu.items, where separators count too.
            if (menu.defaultItem == index) popup.setDefaultAction(action);
        }
        // Blocks in a nested event loop until the menu closes. The chosen action belongs to the
        // local popup, so its command is read before returning.
        const QAction* chosen = popup.exec(QPoint(at.x, at.y));
        if (chosen == nullptr) return std::nullopt;
        return chosen->data().toUInt();
    }

    POINT CursorPos() const override
    {
        const QPoint position = QCursor::pos();
        return POINT{position.x(), position.y()};
    }

private:
    void Forward(UINT id, QSystemTrayIcon::ActivationReason reason)
    {
        // Without a sink events are dropped, as are reasons other than these two, such as a single
        // click.
        if (!m_sink) return;
        if (reason == QSystemTrayIcon::Context) m_sink(id, WM_RBUTTONUP);
        if (reason == QSystemTrayIcon::DoubleClick) m_sink(id, WM_LBUTTONDBLCLK);
    }

    EventSink m_sink;
    std::unique_ptr<QSystemTrayIcon> m_icon;
};

}  // namespace

std::unique_ptr<TrayHost> MakeQtTrayHost() { return std::make_unique<QtTrayHost>(); }

}  // namespace ui
