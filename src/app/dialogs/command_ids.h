// Command ids of the main dialog's menus that the rooms menu, the about box and the support
// commands answer. Menu actions carry their id as QAction::data().
#pragma once

namespace app {

// Room i of the settings file has the command ID_ROOMS + i; the handled range ends at
// ID_ROOMS_LAST (inclusive), so at most kMaxRooms rooms are served.
inline constexpr int ID_ROOMS = 50000;
inline constexpr int ID_ROOMS_LAST = 52000;
inline constexpr int kMaxRooms = ID_ROOMS_LAST - ID_ROOMS + 1;

inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_HELP_WEBSITE = 32839;
inline constexpr int ID_HELP_INSTRUCTIONS = 32840;
inline constexpr int ID_HELP_BUG_REPORT = 32842;
inline constexpr int ID_REQUEST_FEATURE = 32772;
inline constexpr int ID_REFER_A_FRIEND = 32773;

}  // namespace app
