// Saves by two processes at once, and reads during saves: every save lands whole, one after
// the other, whichever way the file is written (a new file renamed over it, or in place).
#include "platform/ini/file_contents.h"
#include "platform/ini/file_descriptor.h"
#include "platform/ini/private_profile.h"
#include "tests/platform/ini/child_run.h"
#include "tests/platform/ini/file_facts.h"
#include "tests/platform/ini/settings_folder_fixture.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::ChildProcess;
using test_support::ChildRun;

constexpr int kSavesEach = 100;
constexpr std::string_view kFirstText = "; mine\r\n[S]\r\nC=keep\r\n";

// The value a writer saves the n-th time: its length changes from save to save, so that a save
// in place both grows and shrinks the file.
std::string NthValue(char writer, int n)
{
    return std::string(static_cast<std::size_t>(n % 4) * 30, writer) + std::to_string(n);
}

// Who saves and how the file is written.
enum class Saver { kThisUser, kUserWhoCannotWriteTheFolder };

class ConcurrentSaveTest : public SettingsFolderTest {
protected:
    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        ASSERT_TRUE(ReplaceFileContents(File(), kFirstText));
    }

    // Two processes save their own key, A and B, kSavesEach times each, at the same time.
    void SaveFromTwoProcessesAtOnce(Saver saver)
    {
        std::function<bool()> prepare = [] { return true; };
        if (saver == Saver::kUserWhoCannotWriteTheFolder) {
            OpenToOtherUsers();
            ASSERT_EQ(::chown(File().c_str(), 4242, 4242), 0);
            prepare = test_support::BecomeUser(4242, 4242, {4242});
        }
        // Each save must find the writer's save before it still there: none was undone by the
        // other writer's save of what it read before that save landed.
        const auto writer = [&](char key) {
            return [this, key] {
                const std::string name(1, key);
                for (int n = 1; n <= kSavesEach; ++n) {
                    const std::string previous = n == 1 ? "" : NthValue(key, n - 1);
                    if (GetPrivateProfileString("S", name, "", File()) != previous ||
                        !WritePrivateProfileString("S", name, NthValue(key, n), File())) {
                        return false;
                    }
                }
                return true;
            };
        };
        ChildProcess a(prepare, writer('A'));
        ChildProcess b(prepare, writer('B'));
        EXPECT_EQ(a.Wait(), ChildRun::kDone);
        EXPECT_EQ(b.Wait(), ChildRun::kDone);
    }

    // The file holds its lines and each writer's last value, and nothing else.
    void ExpectEverySaveKept() const
    {
        const std::string text = ReadFileContents(File()).value_or("<no file>");
        EXPECT_EQ(text.find('\0'), std::string::npos) << text;
        EXPECT_EQ(GetPrivateProfileString("S", "C", "", File()), "keep");
        EXPECT_EQ(GetPrivateProfileString("S", "A", "", File()), NthValue('A', kSavesEach));
        EXPECT_EQ(GetPrivateProfileString("S", "B", "", File()), NthValue('B', kSavesEach));
        const std::size_t lastLineSize = ("A=" + NthValue('A', kSavesEach) + "\r\n").size();  // B's alike
        EXPECT_EQ(text.size(), kFirstText.size() + 2 * lastLineSize) << text;
    }
};

TEST_F(ConcurrentSaveTest, TwoProcessesReplacingTheFileLoseNoSave)
{
    SaveFromTwoProcessesAtOnce(Saver::kThisUser);
    ExpectEverySaveKept();
    EXPECT_EQ(test_support::EntriesIn(Folder()), 1) << "no temporary file left";
}

TEST_F(ConcurrentSaveTest, TwoProcessesWritingAFileWithTwoNamesInPlaceLoseNoSave)
{
    fs::create_hard_link(File(), m_dir.Path() / "other-name.ini");
    const ino_t inode = test_support::InodeOf(File());
    SaveFromTwoProcessesAtOnce(Saver::kThisUser);
    ExpectEverySaveKept();
    EXPECT_EQ(test_support::InodeOf(File()), inode);
}

TEST_F(ConcurrentSaveTest, TwoProcessesWritingInPlaceInAFolderTheyCannotWriteLoseNoSave)
{
    if (!test_support::IsRoot()) {
        GTEST_SKIP() << "needs root, to save as a user who may write the file but not its folder";
    }
    const ino_t inode = test_support::InodeOf(File());
    SaveFromTwoProcessesAtOnce(Saver::kUserWhoCannotWriteTheFolder);
    ExpectEverySaveKept();
    EXPECT_EQ(test_support::InodeOf(File()), inode);
    EXPECT_EQ(test_support::EntriesIn(Folder()), 1);
}

// A save that cannot have the lock, which another holder keeps, gives up after a few seconds
// with the lock's reason and leaves the file as it was.
TEST_F(ConcurrentSaveTest, SaveThatCannotHaveTheLockFailsWithItsReason)
{
    const UniqueFd holder(::open(File().c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(holder.IsOpen());
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);

    std::error_code error;
    EXPECT_FALSE(WritePrivateProfileString("S", "C", "changed", File(), error));
    EXPECT_EQ(error, std::errc::resource_unavailable_try_again) << error.message();
    EXPECT_EQ(test_support::FileText(File()), kFirstText);
}

// A file written in place, growing and shrinking, is never read half written.
TEST_F(ConcurrentSaveTest, ReadDuringSavesInPlaceSeesAWholeFile)
{
    fs::create_hard_link(File(), m_dir.Path() / "other-name.ini");
    const std::array<std::string, 2> values{std::string(200, 'x'), "y"};
    const auto textWith = [](const std::string& value) { return std::string(kFirstText) + "K=" + value + "\r\n"; };
    ASSERT_TRUE(WritePrivateProfileString("S", "K", values[1], File()));

    ChildProcess saver([] { return true; },
                       [&] {
                           for (int n = 0; n < 2 * kSavesEach; ++n) {
                               if (!WritePrivateProfileString("S", "K", values[n % 2], File())) {
                                   return false;
                               }
                           }
                           return true;
                       });
    int reads = 0;
    while (!saver.Ended()) {
        const std::string text = ReadFileContents(File()).value_or("<no file>");
        ASSERT_TRUE(text == textWith(values[0]) || text == textWith(values[1])) << "read " << reads << ": " << text;
        ++reads;
    }
    EXPECT_EQ(saver.Wait(), ChildRun::kDone);
    EXPECT_GT(reads, 0);
}

}  // namespace
}  // namespace platform
