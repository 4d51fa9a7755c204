/*
 * Checks how the [PlazaRooms] section of a settings file becomes menu items with consecutive
 * command ids, and how a chosen id is turned back into an opened address. BuildRoomsMenu takes the
 * config, removes the placeholder item, adds the rooms and returns a map from id to address.
 * OnRoom takes such a map and passes the address to a shell. The build tests use a settings file
 * in a fresh temporary folder, while the OnRoom tests start from a map written by hand, so a fault
 * in one half does not hide the other.
 */
#include "app/dialogs/rooms_menu.h"

#include "app/dialogs/command_ids.h"
#include "tests/app/dialogs/settings_file.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// For tests that trigger no item, so the command id can be dropped.
const RoomChosen kNoHandler = [](int /*commandId*/) {};

// The menu's items as (text, command id).
std::vector<std::pair<std::string, int>> Items(const QMenu& menu)
{
    std::vector<std::pair<std::string, int>> items;
    // An item without data would appear here with id 0, since an invalid QVariant converts to 0.
    for (const QAction* action : menu.actions())
        items.emplace_back(action->text().toStdString(), action->data().toInt());
    return items;
}

struct RoomsCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters
    // and digits.
    const char* name;
    const char* settings;  // the file's text; nullptr: no file at all
    std::vector<std::pair<std::string, int>> items;
    // An entry with no address still has its place here, with an empty string, so the ids stay in
    // step with the items.
    RoomUrls urls;
};

class RoomsMenuTest : public ::testing::TestWithParam<RoomsCase> {
protected:
    // GoogleTest builds a new fixture for each case, so no case sees a file written by another.
    SettingsFile m_file;
};

TEST_P(RoomsMenuTest, PlaceholderIsReplacedByTheSectionsEntriesInFileOrder)
{
    const RoomsCase& c = GetParam();
    if (c.settings) m_file.Write(c.settings);
    QMenu menu;
    // The expected items never include this one, so it must go even when the file yields no rooms
    // at all.
    menu.addAction(QStringLiteral("ID_ROOMS"))->setData(ID_ROOMS);

    std::vector<int> chosen;
    // The handler keeps a reference to chosen, so the items may be triggered only while that
    // vector is alive.
    const RoomUrls urls = BuildRoomsMenu(&menu, m_file.Config(), [&](int commandId) { chosen.push_back(commandId); });

    EXPECT_EQ(Items(menu), c.items);
    EXPECT_EQ(urls, c.urls);
    // trigger() runs the handler before it returns, so chosen is complete when it is compared
    // below.
    for (QAction* item : menu.actions()) item->trigger();
    std::vector<int> itemIds;
    for (const auto& item : c.items) itemIds.push_back(item.second);
    EXPECT_EQ(chosen, itemIds) << "each item, chosen, runs its own command";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, RoomsMenuTest, ::testing::Values(
    RoomsCase{"TwoRooms", "[PlazaRooms]\nLobby=https://a.example/lobby\nTeens=https://a.example/teens\n",
              {{"Lobby", 50000}, {"Teens", 50001}},
              {{50000, "https://a.example/lobby"}, {50001, "https://a.example/teens"}}},
    RoomsCase{"SameNameTwice", "[PlazaRooms]\nLobby=https://a.example/1\nLobby=https://a.example/2\n",
              {{"Lobby", 50000}, {"Lobby", 50001}},
              {{50000, "https://a.example/1"}, {50001, "https://a.example/2"}}},
    RoomsCase{"ValueKeepsLaterEquals", "[PlazaRooms]\nMain Room=https://a.example/?room=1&x=y\n",
              {{"Main Room", 50000}}, {{50000, "https://a.example/?room=1&x=y"}}},
    RoomsCase{"AccessKeysKept", "[PlazaRooms]\n&Teens=https://a.example/t\n",
              {{"&Teens", 50000}}, {{50000, "https://a.example/t"}}},
    RoomsCase{"JunkLines",
              "[PlazaRooms]\n; a comment\n\nno equals here\n=https://a.example/nameless\nLobby=\n"
              "[OTHER]\nElsewhere=https://a.example/other\n",
              {{"no equals here", 50000}, {"", 50001}, {"Lobby", 50002}},
              {{50000, ""}, {50001, "https://a.example/nameless"}, {50002, ""}}},
    RoomsCase{"SectionNameInAnyCase", "[plazarooms]\nLobby=https://a.example/\n",
              {{"Lobby", 50000}}, {{50000, "https://a.example/"}}},
    RoomsCase{"NoSection", "[OPTIONS]\nPlaySpeed=1000\n", {}, {}},
    RoomsCase{"EmptySection", "[PlazaRooms]\n[OPTIONS]\n", {}, {}},
    RoomsCase{"NoFile", nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(RoomsMenuBuildTest, OnlyThePlaceholderIsRemoved)
{
    SettingsFile file;
    file.Write("[PlazaRooms]\nLobby=https://a.example/\n");
    QMenu menu;
    // Neither item carries a command id here, so the placeholder cannot be found by its data.
    menu.addAction(QStringLiteral("ID_ROOMS"));
    menu.addAction(QStringLiteral("Kept"));
    BuildRoomsMenu(&menu, file.Config(), kNoHandler);
    ASSERT_EQ(menu.actions().size(), 2);
    // The room lands after the kept item, not in the place the placeholder had.
    EXPECT_EQ(menu.actions()[0]->text(), QStringLiteral("Kept"));
    EXPECT_EQ(menu.actions()[1]->text(), QStringLiteral("Lobby"));
}

// The file does hold a room, so the empty map comes from the null menu alone.
TEST(RoomsMenuBuildTest, NoMenuChangesNothing)
{
    SettingsFile file;
    file.Write("[PlazaRooms]\nLobby=https://a.example/\n");
    EXPECT_TRUE(BuildRoomsMenu(nullptr, file.Config(), kNoHandler).empty());
}

// Both lengths are above 65535, so a 16-bit length would cut them. The short entry that follows
// shows that reading goes on correctly at the next line.
TEST(RoomsMenuBuildTest, HugeEntriesAreKeptWhole)
{
    SettingsFile file;
    const std::string name(70000, 'n');
    const std::string address = "https://a.example/" + std::string(100000, 'p');
    file.Write("[PlazaRooms]\n" + name + "=" + address + "\nAfter=https://a.example/after\n");
    QMenu menu;
    const RoomUrls urls = BuildRoomsMenu(&menu, file.Config(), kNoHandler);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[0]->text().toStdString(), name);
    EXPECT_EQ(urls, (RoomUrls{{50000, address}, {50001, "https://a.example/after"}}));
}

// Ids start at 50000 and end at ID_ROOMS_LAST, 52000, which makes 2001 rooms. Of the 2500 written,
// Room 0 to Room 2000 get items and the other 499 get neither an item nor an address.
TEST(RoomsMenuBuildTest, OnlyTheRoomsTheCommandRangeServesGetItems)
{
    SettingsFile file;
    std::string text = "[PlazaRooms]\n";
    for (int i = 0; i < 2500; ++i)
        text += "Room " + std::to_string(i) + "=https://a.example/" + std::to_string(i) + "\n";
    file.Write(text);
    QMenu menu;
    const RoomUrls urls = BuildRoomsMenu(&menu, file.Config(), kNoHandler);

    ASSERT_EQ(menu.actions().size(), kMaxRooms);
    EXPECT_EQ(menu.actions().back()->text(), QStringLiteral("Room 2000"));
    EXPECT_EQ(menu.actions().back()->data().toInt(), ID_ROOMS_LAST);
    ASSERT_EQ(urls.size(), 2001u);
    EXPECT_EQ(urls.begin()->first, 50000);
    EXPECT_EQ(urls.rbegin()->first, 52000);
    EXPECT_EQ(urls.rbegin()->second, "https://a.example/2000");
}

// The map mixes web addresses with an empty one and two that are not web pages, and leaves a gap
// between 50004 and 52000 for ids that have no entry.
class OnRoomTest : public ::testing::Test {
protected:
    // clang-format off
    const RoomUrls m_urls{{50000, "https://a.example/lobby"},
                          {50001, "https://a.example/teens"},
                          {50002, ""},
                          {50003, "/usr/bin/xterm"},
                          {50004, "file:///etc/passwd"},
                          {52000, "https://a.example/last"}};
    // clang-format on
    RecordingShellOpen m_shell;
};

// The ids are chosen out of order, so the recorded list has to follow the calls and not the order
// of the map.
TEST_F(OnRoomTest, ARoomOpensItsOwnAddress)
{
    EXPECT_TRUE(OnRoom(m_urls, 50001, m_shell));
    EXPECT_TRUE(OnRoom(m_urls, 52000, m_shell));
    EXPECT_TRUE(OnRoom(m_urls, 50000, m_shell));
    EXPECT_EQ(m_shell.Opened(), (std::vector<std::string>{"https://a.example/teens", "https://a.example/last",
                                                          "https://a.example/lobby"}));
}

TEST_F(OnRoomTest, UnknownIdsAndAddressesThatAreNoWebPagesOpenNothing)
{
    // 50002 to 50004 have entries that must be refused, 50005 lies in the gap, and 49999 and 52001
    // sit just outside the range.
    for (const int commandId : {50002, 50003, 50004, 50005, 49999, 52001})
        EXPECT_FALSE(OnRoom(m_urls, commandId, m_shell)) << commandId;
    EXPECT_TRUE(m_shell.Opened().empty());
}

}  // namespace
}  // namespace app
