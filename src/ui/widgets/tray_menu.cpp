/*
 * Builds the icon's popup menu and resolves its items by position or by command id.
 */
#include "ui/widgets/tray_menu.h"

namespace ui {

std::optional<UINT> PopupMenu::CommandAt(UINT position) const
{
    if (position >= items.size() || items[position].IsSeparator()) return std::nullopt;
    return items[position].command;
}

BOOL PopupMenu::SetMenuDefaultItem(UINT item, BOOL byPosition)
{
    if (byPosition) {
        if (item >= items.size()) return FALSE;
        defaultItem = item;
        return TRUE;
    }
    // The first match wins. Separators are skipped, so looking for command 0 returns FALSE and
    // leaves the earlier default in place.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (!items[index].IsSeparator() && items[index].command == item) {
            defaultItem = index;
            return TRUE;
        }
    }
    return FALSE;
}

std::optional<PopupMenu> LoadPopupMenu(UINT menuId)
{
    if (menuId != IDR_TRAY_MENU) return std::nullopt;
    PopupMenu menu;
    // Separators take up positions too: Options is at 2 and Exit at 4.
    menu.items = {
        {SC_RESTORE, "&Restore"}, {0, {}}, {ID_PROGRAM_OPTIONS, "&Options..."}, {0, {}}, {ID_APP_EXIT, "&Exit"},
    };
    return menu;
}

}  // namespace ui
