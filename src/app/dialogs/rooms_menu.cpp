/*
 * Turns the configured rooms into menu items and maps each item's command id to its address, which
 * OnRoom later looks up and opens. BuildRoomsMenu drops the first item whatever it is, so running
 * it twice on one menu would remove a real entry.
 */
#include "app/dialogs/rooms_menu.h"

#include "app/dialogs/command_ids.h"

#include <QAction>
#include <QMenu>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace app {

namespace {

// Drops the menu's first item, the placeholder; an action the menu made itself goes with it.
void RemovePlaceholder(QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    if (items.isEmpty()) return;
    QAction* placeholder = items.front();
    menu.removeAction(placeholder);
    // Deletion waits for the event loop; an action with another parent is only taken off the menu.
    if (placeholder->parent() == &menu) placeholder->deleteLater();
}

}  // namespace

std::vector<RoomEntry> ReadRooms(const CConfig& config)
{
    std::vector<std::string> names;
    std::vector<std::string> addresses;
    const int count = config.GetSection(kRoomsSection, names, addresses);

    std::vector<RoomEntry> rooms;
    // Clamped before the cast, as a negative count would become a huge unsigned number.
    const std::size_t served = static_cast<std::size_t>(std::clamp(count, 0, kMaxRooms));
    rooms.reserve(served);
    for (std::size_t i = 0; i < served && i < names.size() && i < addresses.size(); ++i)
        rooms.push_back({std::move(names[i]), std::move(addresses[i])});
    return rooms;
}

RoomUrls BuildRoomsMenu(QMenu* roomsMenu, const CConfig& config, const RoomChosen& onChosen)
{
    RoomUrls roomUrls;
    if (!roomsMenu) return roomUrls;

    RemovePlaceholder(*roomsMenu);
    int commandId = ID_ROOMS;
    for (const RoomEntry& room : ReadRooms(config)) {
        QAction* item = roomsMenu->addAction(QString::fromStdString(room.name));
        item->setData(commandId);
        // Captures copies, because the reference and the counter do not outlive this call. The
        // third room reports ID_ROOMS + 2.
        QObject::connect(item, &QAction::triggered, item, [onChosen, commandId] { onChosen(commandId); });
        roomUrls.emplace(commandId, room.address);
        ++commandId;
    }
    return roomUrls;
}

bool OnRoom(const RoomUrls& roomUrls, int commandId, ShellOpen& shell)
{
    const auto room = roomUrls.find(commandId);
    if (room == roomUrls.end()) return false;
    return OpenUrlInBrowser(shell, room->second);
}

}  // namespace app
