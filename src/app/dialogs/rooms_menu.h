// The "&Rooms" menu: one item per entry of the settings file's "PlazaRooms" section, in file
// order, each opening its room's address in the browser.
//
// Thread rule: user-interface thread only.
#pragma once

#include "app/settings/config.h"
#include "app/dialogs/shell_open.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class QMenu;

namespace app {

inline constexpr char kRoomsSection[] = "PlazaRooms";

struct RoomEntry {
    std::string name;     // the text before the entry's first '=' (the whole entry without one)
    std::string address;  // the text after the first '=', empty without one
    friend bool operator==(const RoomEntry&, const RoomEntry&) = default;
};

// Command id -> address, filled once when the menu is built and only read afterwards.
using RoomUrls = std::map<int, std::string>;

// The section's entries in file order, at most kMaxRooms of them (later entries would have no
// command to run them); empty when the file or the section is missing.
std::vector<RoomEntry> ReadRooms(const CConfig& config);

// Runs the room command `commandId` when the user chooses its item.
using RoomChosen = std::function<void(int commandId)>;

// Removes the menu's first item (the placeholder) and appends one item per room: text name[i]
// as it stands ("&" marks the access key), QAction::data() = ID_ROOMS + i; choosing the item
// calls `onChosen` with that id. Returns the ids' addresses. A null menu changes nothing and
// gives an empty map.
RoomUrls BuildRoomsMenu(QMenu* roomsMenu, const CConfig& config, const RoomChosen& onChosen);

// The room command `commandId`: opens its address when the map has one (web addresses only,
// see OpenUrlInBrowser). Returns whether an address was handed to the shell.
bool OnRoom(const RoomUrls& roomUrls, int commandId, ShellOpen& shell);

}  // namespace app
