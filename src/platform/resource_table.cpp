/*
 * Finds entries by binary search in a table's id-sorted lists and returns views into the table's
 * own data.
 */
#include "platform/resource_table.h"

#include <algorithm>

namespace platform {

namespace {

template <typename Entry>
const Entry* FindById(std::span<const Entry> entries, int id)
{
    const auto it = std::lower_bound(entries.begin(), entries.end(), id,
                                     [](const Entry& entry, int wanted) { return entry.id < wanted; });
    // The search stops at the first id not below the wanted one: with ids 10 and 30, looking for
    // 20 stops at 30.
    return it != entries.end() && it->id == id ? &*it : nullptr;
}

}  // namespace

std::span<const std::uint8_t> FindBitmap(const ResourceTable& table, int id)
{
    const BitmapResource* entry = FindById(table.bitmaps, id);
    return entry != nullptr ? entry->fileBytes : std::span<const std::uint8_t>();
}

std::string_view FindString(const ResourceTable& table, int id)
{
    const StringResource* entry = FindById(table.strings, id);
    return entry != nullptr ? entry->text : std::string_view();
}

}  // namespace platform
