// Settings files saved as UTF-16 (little- or big-endian, told by the byte-order mark): read as
// UTF-8 text, and written back in UTF-16 with every line but the changed one byte for byte.
#include "platform/ini/private_profile.h"

#include "tests/platform/ini/settings_file_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

enum class ByteOrder { Little, Big };

// `units` as UTF-16 bytes in `order`, without a byte-order mark.
std::string Utf16Units(ByteOrder order, std::u16string_view units)
{
    std::string bytes;
    for (const char16_t unit : units) {
        // For u'a' (0061) low is 61 and high is 00, so little-endian gives 61 00 and big-endian 00
        // 61. A character beyond U+FFFF is already two units in the view, and each is split on its
        // own.
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += order == ByteOrder::Little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// A UTF-16 file: the byte-order mark, then `text`.
std::string Utf16File(ByteOrder order, std::u16string_view text)
{
    // U+FEFF comes out as FF FE or FE FF by the same byte order as the text, so mark and text
    // cannot disagree.
    return Utf16Units(order, u"\uFEFF") + Utf16Units(order, text);
}

struct Order {
    const char* name;
    ByteOrder order;
};
// Each test below runs once per entry, so both byte orders meet the same expectations.
constexpr Order kOrders[] = {{"little-endian (FF FE)", ByteOrder::Little}, {"big-endian (FE FF)", ByteOrder::Big}};

using Utf16FileTest = SettingsFileTest;

TEST_F(Utf16FileTest, ValuesReachTheCallerAsUtf8)
{
    for (const Order& o : kOrders) {
        SCOPED_TRACE(o.name);
        WriteText(Utf16File(o.order,
                            u"[OPTIONS]\r\n"
                            u"SoundFile=Mörvane \U0001F0A1.wav\r\n"
                            u"PlaySpeed = 1500\r\n"
                            u"[PlazaRooms]\r\n"
                            u"Salle été=page?a=b\r\n"
                            u"Lobby\r\n"));
        EXPECT_EQ(GetPrivateProfileString("OPTIONS", "SoundFile", "dflt", File()), "Mörvane \xF0\x9F\x82\xA1.wav");
        // Section and key match without regard to ASCII case, and the blanks around the equals
        // sign are not part of the value.
        EXPECT_EQ(GetPrivateProfileInt("options", "playspeed", 7, File()), 1500);
        EXPECT_EQ(GetPrivateProfileString("PlazaRooms", "Salle été", "dflt", File()), "page?a=b");
        EXPECT_EQ(GetPrivateProfileString("OPTIONS", "Missing", "dflt", File()), "dflt");
        // Only the first equals sign divides key from value, so "page?a=b" stays whole; a line
        // without one, as "Lobby", is an entry with an empty value.
        const std::vector<IniEntry> rooms = {{"Salle été", "page?a=b"}, {"Lobby", ""}};
        EXPECT_EQ(GetPrivateProfileSection("PlazaRooms", File()), rooms);
    }
}

TEST_F(Utf16FileTest, WritesStayUtf16AndKeepEveryOtherByte)
{
    // Odd content that a decode and re-encode would not give back: an unpaired surrogate in
    // another line and a last byte that makes no whole code unit.
    const std::u16string unpaired(1, char16_t{0xD800});
    const std::string oddByte = "\x7F";
    for (const Order& o : kOrders) {
        SCOPED_TRACE(o.name);
        // Builds both the input and the expected files, so the odd last byte must still be the
        // last byte after each write.
        const auto file = [&](std::u16string_view text) { return Utf16File(o.order, text) + oddByte; };
        WriteText(file(u"; ♠ mine\r\n[OPTIONS]\r\nPlaySpeed=1500\r\nodd=" + unpaired + u"\r\n[WINDOW]\r\nEXPANDED=1"));

        // The three writes build on each other, each starting from the file the one before left.
        // This one swaps the value within its line; the unpaired surrogate two lines further on
        // must survive as stored.
        ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "700", File()));
        EXPECT_EQ(Text(),
                  file(u"; ♠ mine\r\n[OPTIONS]\r\nPlaySpeed=700\r\nodd=" + unpaired + u"\r\n[WINDOW]\r\nEXPANDED=1"));

        // A new key goes after the last line of its section, here before [WINDOW], and ends in CR
        // LF like the lines around it.
        ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "SoundFile", "Mörvane.wav", File()));
        EXPECT_EQ(Text(), file(u"; ♠ mine\r\n[OPTIONS]\r\nPlaySpeed=700\r\nodd=" + unpaired +
                               u"\r\nSoundFile=Mörvane.wav\r\n[WINDOW]\r\nEXPANDED=1"));

        // A new section goes at the end of the file. The last line had no ending, so it first gets
        // a CR LF; without that "[Été]" would run on in the value of EXPANDED.
        ASSERT_TRUE(WritePrivateProfileString("Été", "clé", "\U0001F0A1", File()));
        EXPECT_EQ(Text(), file(u"; ♠ mine\r\n[OPTIONS]\r\nPlaySpeed=700\r\nodd=" + unpaired +
                               u"\r\nSoundFile=Mörvane.wav\r\n[WINDOW]\r\nEXPANDED=1\r\n"
                               u"[Été]\r\nclé=\U0001F0A1\r\n"));

        // Reads the results back through the same functions, which shows that neither the
        // surrogate nor the odd byte hinders finding the other keys.
        EXPECT_EQ(GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, File()), 700);
        EXPECT_EQ(GetPrivateProfileString("OPTIONS", "SoundFile", "dflt", File()), "Mörvane.wav");
        EXPECT_EQ(GetPrivateProfileString("Été", "clé", "dflt", File()), "\xF0\x9F\x82\xA1");
        EXPECT_EQ(GetPrivateProfileString("WINDOW", "EXPANDED", "dflt", File()), "1");
    }
}

TEST_F(Utf16FileTest, MarkAloneTakesItsFirstKeyInUtf16)
{
    for (const Order& o : kOrders) {
        SCOPED_TRACE(o.name);
        // The file holds two bytes, the mark. It has no line ending to follow, so the new lines
        // end in a plain LF, yet the mark alone decides that they are stored as UTF-16.
        WriteText(Utf16File(o.order, u""));
        ASSERT_TRUE(WritePrivateProfileString("WINDOW", "EXPANDED", "0", File()));
        EXPECT_EQ(Text(), Utf16File(o.order, u"[WINDOW]\nEXPANDED=0\n"));
    }
}

TEST_F(Utf16FileTest, TextThatIsNotUtf8IsNotWritten)
{
    for (const Order& o : kOrders) {
        SCOPED_TRACE(o.name);
        const std::string before = Utf16File(o.order, u"[S]\r\na=1\r\n");
        WriteText(before);
        // Malformed bytes are tried in each of the three places: the value (E9 opens a three-byte
        // sequence that never follows), then the key (C3 lacks its second byte), then the section
        // name. Each write must fail as a whole, which the comparison with before confirms after
        // all three.
        EXPECT_FALSE(WritePrivateProfileString("S", "a", "caf\xE9", File()));
        EXPECT_FALSE(WritePrivateProfileString("S", "b\xC3", "1", File()));
        EXPECT_FALSE(WritePrivateProfileString("T\xED\xA0\x80", "a", "1", File()));  // an encoded surrogate
        EXPECT_EQ(Text(), before);
    }
}

}  // namespace
}  // namespace platform
