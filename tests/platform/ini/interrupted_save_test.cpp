// A save killed at any of its steps leaves the old settings or the new ones, and the next save
// leaves nothing of it behind.
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"
#include "tests/platform/ini/cut_short_run.h"
#include "tests/platform/ini/file_facts.h"
#include "tests/platform/ini/settings_folder_fixture.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::CutShortRun;

// Whether `text` reads as `before` or `after`: one of them byte for byte, or `after` followed
// by nothing but blank lines.
bool IsOldOrNew(const std::string& text, const std::string& before, const std::string& after)
{
    return text == before ||
           (text.starts_with(after) && text.find_first_not_of("\r\n", after.size()) == std::string::npos);
}

struct InterruptedSave {
    const char* name;
    bool secondName;  // a file with two names is written in place
    std::string value;
    friend void PrintTo(const InterruptedSave& save, std::ostream* out) { *out << save.name; }
};

using InterruptedSaveTest = SettingsFolderTestOf<::testing::TestWithParam<InterruptedSave>>;

const std::string kBefore = "[OPTIONS]\r\nSoundFile=" + std::string(120, 'o') + "\r\nPlaySpeed=1000\r\n";

TEST_P(InterruptedSaveTest, KilledAtEachStepLeavesTheOldOrTheNewSettings)
{
    const InterruptedSave& save = GetParam();
    ASSERT_TRUE(ReplaceFileContents(File(), kBefore));
    if (save.secondName) {
        fs::create_hard_link(File(), m_dir.Path() / "other-name.ini");
    }
    const std::string after = "[OPTIONS]\r\nSoundFile=" + save.value + "\r\nPlaySpeed=1000\r\n";
    const auto saveTheValue = [&] { return WritePrivateProfileString("OPTIONS", "SoundFile", save.value, File()); };
    // Files a save never makes, which no save may remove.
    for (const char* neighbour : {"Euchre.ini.tmp12.bak", "Euchre.ini.tmp", "Other.ini.tmp12"}) {
        ASSERT_TRUE(ReplaceFileContents(Folder() / neighbour, "kept\n"));
    }
    constexpr int kFilesInTheFolder = 4;

    int stop = 0;
    for (CutShortRun run = CutShortRun::kCutShort; run == CutShortRun::kCutShort; ++stop) {
        ASSERT_TRUE(ReplaceFileContents(File(), kBefore));
        run = test_support::RunCutShortAtSystemCall(stop, saveTheValue);
        ASSERT_NE(run, CutShortRun::kFailed) << "at system call stop " << stop;
        const std::string text = ReadFileContents(File()).value_or("<no file>");
        ASSERT_TRUE(IsOldOrNew(text, kBefore, after)) << "killed at system call stop " << stop << ":\n" << text;

        // The next save removes what the killed one left beside the file, and nothing else.
        ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "700", File()));
        ASSERT_EQ(test_support::EntriesIn(Folder()), kFilesInTheFolder) << "killed at system call stop " << stop;
    }
    EXPECT_GT(stop, 10) << "the save was cut short at each of its steps";
}

INSTANTIATE_TEST_SUITE_P(Saves, InterruptedSaveTest,
                         ::testing::Values(InterruptedSave{"ShorterInPlace", true, "s.wav"},
                                           InterruptedSave{"LongerInPlace", true, std::string(3000, 'l')},
                                           InterruptedSave{"ShorterReplaced", false, "s.wav"},
                                           InterruptedSave{"LongerReplaced", false, std::string(3000, 'l')}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
