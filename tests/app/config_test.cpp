/*
 * Checks how CConfig reads and writes the settings file, mostly by comparing the file's exact text
 * before and after a call. The fixture gives each test a temporary folder; a test writes raw text
 * there, or lets CConfig create the file, and then reads it back through the typed getters. The
 * cases cover defaults, damaged entries, length limits and failed writes.
 */
#include "app/settings/config.h"

#include "platform/ini/file_contents.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// No settings file exists until a test writes one, so a test can also check the behaviour without
// a file.
class ConfigTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return m_dir.Path() / kSettingsFileName; }
    // ASSERT_TRUE leaves only this helper, not the calling test, and it needs a function that
    // returns void.
    void WriteText(const std::string& text) const { ASSERT_TRUE(platform::ReplaceFileContents(File(), text)); }
    // The marker keeps a missing file distinct from an empty one in a failed comparison.
    std::string Text() const { return platform::ReadFileContents(File()).value_or("<no file>"); }

    test_support::TemporaryFolder m_dir;
};

TEST(ConfigPathTest, SettingsFileLiesBesideTheProgram)
{
    // The build system names the folder this test program was written to.
    EXPECT_EQ(CConfig().Path(), std::filesystem::path(EUCHRE_TEST_PROGRAM_FOLDER "/Euchre.ini"));
}

TEST_F(ConfigTest, IntegersRoundTripAsDecimalText)
{
    const CConfig config(File());
    config.WriteInt("WINDOW", "EXPANDED", -500);
    EXPECT_EQ(Text(), "[WINDOW]\nEXPANDED=-500\n");
    EXPECT_EQ(config.GetInt("WINDOW", "EXPANDED", 1), -500);
    // Section and key names match without regard to case.
    EXPECT_EQ(config.GetInt("window", "expanded", 1), -500);
}

TEST_F(ConfigTest, StringsGiveTheDefaultOnlyWhenTheKeyIsMissing)
{
    WriteText("[OPTIONS]\nSoundFile=\nName=x y\n");
    const CConfig config(File());
    // An empty value counts as present, so the result is empty and not the default.
    EXPECT_EQ(config.GetString("OPTIONS", "SoundFile", "Morvane.wav"), "");
    EXPECT_EQ(config.GetString("OPTIONS", "Name", "d"), "x y");
    EXPECT_EQ(config.GetString("OPTIONS", "Missing", "d"), "d");
    EXPECT_EQ(config.GetString("Missing", "Name", "d"), "d");
}

TEST_F(ConfigTest, KeyLineWithoutEqualsReadsAsMissingAndAWriteFillsItIn)
{
    // A hand-edited file whose value was deleted along with its '='.
    WriteText("[OPTIONS]\r\nSoundFile\r\nnPredict=1\r\n");
    const CConfig config(File());
    EXPECT_EQ(config.GetString("OPTIONS", "SoundFile", "Morvane.wav"), "Morvane.wav");

    config.WriteString("OPTIONS", "SoundFile", "x.wav");
    // The write completes the existing line in place and keeps its CRLF ending, rather than adding
    // a second SoundFile line.
    EXPECT_EQ(Text(), "[OPTIONS]\r\nSoundFile=x.wav\r\nnPredict=1\r\n");
    EXPECT_EQ(config.GetString("OPTIONS", "SoundFile", "Morvane.wav"), "x.wav");
}

TEST_F(ConfigTest, StringsEndAtANulAndAtTheBufferSize)
{
    using namespace std::string_literals;
    const std::string longest(32'766, 'v');
    // The s suffix keeps the NUL byte inside the literal; a plain C string would end there. The
    // third value is one character longer than the longest that is returned whole.
    WriteText("[S]\nnul=ding\0.wav\nlongest="s + longest + "\nlonger=" + longest + "w\n");
    const CConfig config(File());
    EXPECT_EQ(config.GetString("S", "nul", "d"), "ding");
    EXPECT_EQ(config.GetString("S", "longest", "d"), longest);
    EXPECT_EQ(config.GetString("S", "longer", "d"), longest);
    // The default obeys the same rule as a stored value: it also ends at its NUL.
    EXPECT_EQ(config.GetString("S", "missing", "dflt\0x"s), "dflt");
}

// A value cut at the buffer's size loses a UTF-8 character whole rather than keeping a part.
TEST_F(ConfigTest, LongStringsAreNeverCutInsideAUtf8Character)
{
    // One place of the buffer is not available to the text, so this is the longest result in
    // bytes.
    const std::size_t room = CConfig::kStringBufferChars - 1;
    // Each value runs up to or past the limit. With room - 1 letters and a two-byte character, a
    // plain cut would keep half of it, so only room - 1 bytes remain. The last case is not valid
    // UTF-8, has no characters to protect, and is cut at exactly room bytes.
    const struct {
        const char* what;
        std::string value;
        std::size_t kept;
    } cases[] = {
        {"two-byte character across the limit", std::string(room - 1, 'v') + "\xC3\xA9", room - 1},
        {"three-byte character across the limit", std::string(room - 2, 'v') + "\xE2\x82\xAC", room - 2},
        {"four-byte character ending past the limit", std::string(room - 1, 'v') + "\xF0\x9F\x82\xA1", room - 1},
        {"character ending at the limit", std::string(room - 2, 'v') + "\xC3\xA9" + "\xC3\xA9", room},
        {"8-bit text is cut at the limit", std::string(room - 1, 'v') + "\xE9\xE9", room},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText("[S]\nk=" + c.value + "\n");
        EXPECT_EQ(CConfig(File()).GetString("S", "k", "d"), c.value.substr(0, c.kept));
    }
}

TEST_F(ConfigTest, NumbersReadFromTheirLeadingDigits)
{
    WriteText("[OPTIONS]\nPlaySpeed=12abc\nAlwaysOnTop=off\nPlayTime=\n");
    const CConfig config(File());
    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", 1000), 12);
    // Text without leading digits reads as 0, whereas the empty value below gives the default.
    EXPECT_EQ(config.GetInt("OPTIONS", "AlwaysOnTop", 1), 0);
    EXPECT_EQ(config.GetInt("OPTIONS", "PlayTime", 3), 3);
}

TEST_F(ConfigTest, SectionSplitsEachEntryAtItsFirstEquals)
{
    WriteText("[PlazaRooms]\nMain Room=page?a=b\nLobby\n");
    const CConfig config(File());
    // The old contents, of unequal lengths, show that GetSection replaces both lists instead of
    // appending to them.
    std::vector<std::string> keys = {"stale"};
    std::vector<std::string> values = {"stale", "more"};
    EXPECT_EQ(config.GetSection("PlazaRooms", keys, values), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"Main Room", "Lobby"}));
    // Only the first equals sign splits, so the second stays in the value. A line without one
    // still counts as an entry with an empty value, although GetString treats such a key as
    // missing.
    EXPECT_EQ(values, (std::vector<std::string>{"page?a=b", ""}));

    EXPECT_EQ(config.GetSection("Missing", keys, values), 0);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(values.empty());
}

TEST_F(ConfigTest, NoFileReadsDefaultsAndTheFirstWriteCreatesIt)
{
    const CConfig config(File());
    std::vector<std::string> keys;
    std::vector<std::string> values;
    EXPECT_EQ(config.GetInt("OPTIONS", "PlaySpeed", 1000), 1000);
    EXPECT_EQ(config.GetSection("PlazaRooms", keys, values), 0);
    // Reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(File()));
    config.WriteString("OPTIONS", "SoundFile", "ding.wav");
    EXPECT_EQ(Text(), "[OPTIONS]\nSoundFile=ding.wav\n");
}

TEST_F(ConfigTest, LongFolderPathHasNoLimit)
{
    std::filesystem::path folder = m_dir.Path();
    // Twelve names of 40 characters, each with a separator, add 492 characters to the temporary
    // folder's path.
    for (int i = 0; i < 12; ++i) {
        folder /= std::string(40, static_cast<char>('a' + i));
    }
    std::filesystem::create_directories(folder);
    ASSERT_GT(folder.string().size(), 480u);
    const CConfig config(folder / kSettingsFileName);
    config.WriteInt("WINDOW", "EXPANDED", 1);
    EXPECT_EQ(config.GetInt("WINDOW", "EXPANDED", 0), 1);
}

// The options keep their new values for the running program; the user learns that they were
// not saved, and why.
TEST_F(ConfigTest, WriteFailureIsReportedOnStandardErrorAndLeavesNothing)
{
    // The parent folder does not exist, which makes the write fail.
    const std::filesystem::path file = m_dir.Path() / "missing" / kSettingsFileName;
    const CConfig config(file);
    testing::internal::CaptureStderr();
    config.WriteInt("WINDOW", "EXPANDED", 1);
    const std::string said = testing::internal::GetCapturedStderr();
    // The message must name the entry, the file and the system's reason, so each is looked for
    // separately and the wording around them stays free.
    EXPECT_NE(said.find("WINDOW/EXPANDED"), std::string::npos) << said;
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(std::make_error_code(std::errc::no_such_file_or_directory).message()), std::string::npos)
        << said;
    // The failed value is not held in memory either: reading falls back to the default 7.
    EXPECT_EQ(config.GetInt("WINDOW", "EXPANDED", 7), 7);

    // A write that succeeds says nothing.
    testing::internal::CaptureStderr();
    CConfig(File()).WriteInt("WINDOW", "EXPANDED", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
