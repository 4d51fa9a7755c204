// The popup menus of the program's resources that the notification-area icon opens, built in code.
#pragma once

#include "platform/win_types.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// Command ids of the icon's menu.
constexpr UINT SC_RESTORE = 61728;
constexpr UINT ID_PROGRAM_OPTIONS = 32771;
constexpr UINT ID_APP_EXIT = 57665;

// The icon's menu resource.
constexpr UINT IDR_TRAY_MENU = 129;

struct MenuItem {
    UINT command = 0;  // 0 for a separator
    std::string text;  // with '&' before the mnemonic letter

    bool IsSeparator() const { return command == 0; }
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

struct PopupMenu {
    std::vector<MenuItem> items;
    std::optional<std::size_t> defaultItem;  // shown in bold

    // The command of the item at `position`; nullopt past the end or on a separator.
    std::optional<UINT> CommandAt(UINT position) const;
    // Marks the default item by command id or by position; FALSE when there is no such item.
    BOOL SetMenuDefaultItem(UINT item, BOOL byPosition);
};

// The first popup of menu resource `menuId`; nullopt when the program has no such menu.
std::optional<PopupMenu> LoadPopupMenu(UINT menuId);

}  // namespace ui
