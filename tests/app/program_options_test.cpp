/*
 * Checks how the program options travel between the struct and the settings file: defaults when
 * there is no file, the exact text a save writes, a full round trip, and a save over a file edited
 * by hand. Each test works in its own temporary folder, and the results are compared both as
 * structs and as file text.
 */
#include "app/settings/program_options.h"

#include "platform/ini/file_contents.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class ProgramOptionsTest : public ::testing::Test {
protected:
    // Builds a new CConfig on each call, so a save and a later load share the file's path and not
    // an object.
    CConfig Config() const { return CConfig(m_dir.Path() / kSettingsFileName); }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void WriteText(const std::string& text) const { ASSERT_TRUE(platform::ReplaceFileContents(Config().Path(), text)); }
    // The marker keeps a missing file apart from an empty one.
    std::string Text() const { return platform::ReadFileContents(Config().Path()).value_or("<no file>"); }

    test_support::TemporaryFolder m_dir;
};

TEST_F(ProgramOptionsTest, NoFileGivesTheDefaultsAndCreatesNoFile)
{
    ProgramOptions options;
    // Two fields are moved off their defaults first, to show that Load overwrites what the struct
    // held even when there is no file.
    options.SoundFile.clear();
    options.nPredict = 9;
    options.Load(Config());
    const ProgramOptions expected{.nPredict = 0,
                                  .bUseRobot = 1,
                                  .bTreasureChests = 0,
                                  .bSaveGoldCards = 0,
                                  .AlwaysOnTop = 1,
                                  .AlwaysHint = 1,
                                  .MinimizeToTray = 0,
                                  .AlwaysPlayAgain = 1,
                                  .PlayTime = 0,
                                  .PlaySoundStartup2 = 0,
                                  .SoundFile = "Morvane.wav",
                                  .PlaySpeed = 1000,
                                  .AllowJoin = 1,
                                  .UseWildCard = 1};
    EXPECT_EQ(options, expected);
    // The speed bounds are read straight from the settings and are not fields of the options, so
    // Save does not write them.
    EXPECT_EQ(GetPlaySpeedMin(Config()), 500);
    EXPECT_EQ(GetPlaySpeedMax(Config()), 5000);
    EXPECT_FALSE(std::filesystem::exists(Config().Path()));
}

// The file's order is not the struct's: bTreasureChests is written before bUseRobot, though the
// struct declares them the other way round.
TEST_F(ProgramOptionsTest, SaveWritesTheFourteenKeysInWriteOrder)
{
    ProgramOptions().Save(Config());
    EXPECT_EQ(Text(),
              "[OPTIONS]\n"
              "nPredict=0\n"
              "bTreasureChests=0\n"
              "bUseRobot=1\n"
              "bSaveGoldCards=0\n"
              "AlwaysOnTop=1\n"
              "AlwaysHint=1\n"
              "MinimizeToTray=0\n"
              "AlwaysPlayAgain=1\n"
              "PlayTime=0\n"
              "PlaySoundStartup2=0\n"
              "SoundFile=Morvane.wav\n"
              "PlaySpeed=1000\n"
              "AllowJoin=1\n"
              "UseWildCard=1\n");
}

TEST_F(ProgramOptionsTest, EveryFieldRoundTrips)
{
    // Each value differs from its default, so a key forgotten in Save or Load would show. PlayTime
    // 9 and PlaySpeed -1 also show that numbers are stored and read back without being limited to
    // a range.
    const ProgramOptions saved{.nPredict = 7,
                               .bUseRobot = 0,
                               .bTreasureChests = 2,
                               .bSaveGoldCards = 3,
                               .AlwaysOnTop = 0,
                               .AlwaysHint = 0,
                               .MinimizeToTray = 1,
                               .AlwaysPlayAgain = 0,
                               .PlayTime = 9,
                               .PlaySoundStartup2 = 1,
                               .SoundFile = R"(C:\Sounds\ding.wav)",
                               .PlaySpeed = -1,
                               .AllowJoin = 0,
                               .UseWildCard = 0};
    saved.Save(Config());
    ProgramOptions loaded;
    loaded.Load(Config());
    EXPECT_EQ(loaded, saved);
}

TEST_F(ProgramOptionsTest, HandEditedFileKeepsItsOtherLinesThroughASave)
{
    // Covers what a hand edit may bring: section and key names in another case, a number with
    // trailing letters (250ms reads as 250), a value with no number (junk reads as 0), a line that
    // is no entry, and a value that itself contains an equals sign.
    WriteText(
        "; edited by hand\n"
        "[options]\n"
        "NPREDICT=7\n"
        "playspeed=250ms\n"
        "PlayTime=junk\n"
        "PlaySpeedMin=100\n"
        "not an entry\n"
        "[PlazaRooms]\n"
        "Lobby=page?a=b\n");
    ProgramOptions options;
    options.Load(Config());
    EXPECT_EQ(options.nPredict, 7);
    EXPECT_EQ(options.PlaySpeed, 250);
    EXPECT_EQ(options.PlayTime, 0);
    EXPECT_EQ(GetPlaySpeedMin(Config()), 100);

    options.Save(Config());
    // Keys already present keep their place and spelling and get only a new value, so 250ms
    // becomes 250. Missing keys are added in write order at the end of their section, before
    // [PlazaRooms], and the other lines stay as they were.
    EXPECT_EQ(Text(),
              "; edited by hand\n"
              "[options]\n"
              "NPREDICT=7\n"
              "playspeed=250\n"
              "PlayTime=0\n"
              "PlaySpeedMin=100\n"
              "not an entry\n"
              "bTreasureChests=0\n"
              "bUseRobot=1\n"
              "bSaveGoldCards=0\n"
              "AlwaysOnTop=1\n"
              "AlwaysHint=1\n"
              "MinimizeToTray=0\n"
              "AlwaysPlayAgain=1\n"
              "PlaySoundStartup2=0\n"
              "SoundFile=Morvane.wav\n"
              "AllowJoin=1\n"
              "UseWildCard=1\n"
              "[PlazaRooms]\n"
              "Lobby=page?a=b\n");
    // The upper bound is still the default, since neither the edited file nor the save supplied
    // one.
    EXPECT_EQ(GetPlaySpeedMax(Config()), 5000);
}

}  // namespace
