// Where a settings write lands: beside the file through a temporary file where the folder
// allows it and the new file can be what the old one was (owner, group, mode, its only name),
// in place where not, and through symbolic links; and that a write that fails, a full disk's
// too, leaves the file as it was.
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"
#include "tests/platform/ini/child_run.h"
#include "tests/platform/ini/file_facts.h"
#include "tests/platform/ini/settings_folder_fixture.h"
#include "tests/platform/ini/small_file_system.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::BecomeUser;
using test_support::ChildRun;
using test_support::EntriesIn;
using test_support::InodeOf;
using test_support::IsRoot;
using test_support::StatusOf;

// Sets or clears a folder's immutable mark (no entries added or removed, even by root);
// false when the file system or the process's rights do not allow it.
bool MarkImmutable(const fs::path& folder, bool immutable)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Makes a folder refuse new files while the object lives, as a read-only folder does. Its
// permission bits do that for an ordinary user; root passes them, so for root the folder is
// also marked immutable (which stops root too but still lets the files in it be written).
// Refused() tells whether it worked: the immutable mark needs a file system that has it.
class FolderRefusingNewFiles {
public:
    explicit FolderRefusingNewFiles(fs::path folder) : m_folder(std::move(folder))
    {
        fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
        m_immutable = CanCreateFile() && MarkImmutable(m_folder, true);
    }
    FolderRefusingNewFiles(const FolderRefusingNewFiles&) = delete;
    FolderRefusingNewFiles& operator=(const FolderRefusingNewFiles&) = delete;
    ~FolderRefusingNewFiles()
    {
        if (m_immutable) {
            MarkImmutable(m_folder, false);
        }
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_all, ignored);
    }

    bool Refused() const { return !CanCreateFile(); }

private:
    bool CanCreateFile() const
    {
        const fs::path probe = m_folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }

    fs::path m_folder;
    bool m_immutable = false;
};

// Who a file or folder belongs to, and its permission bits.
struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
    friend bool operator==(const Ownership&, const Ownership&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Ownership& o)
    {
        return out << o.owner << ":" << o.group << " mode " << std::oct << o.mode << std::dec;
    }
};

Ownership OwnershipOf(const fs::path& path)
{
    const struct stat status = StatusOf(path);
    return {status.st_uid, status.st_gid, status.st_mode & 07777};
}

bool GiveOwnership(const fs::path& path, const Ownership& ownership)
{
    return ::chown(path.c_str(), ownership.owner, ownership.group) == 0 && ::chmod(path.c_str(), ownership.mode) == 0;
}

using WritePathTest = SettingsFolderTest;

TEST_F(WritePathTest, WritableFolderGetsTheFileReplacedWhole)
{
    ASSERT_TRUE(ReplaceFileContents(File(), "[OPTIONS]\nPlaySpeed=1000\n"));
    const ino_t before = InodeOf(File());
    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()));
    // A new file renamed over the old one: a crash leaves one of them whole.
    EXPECT_NE(InodeOf(File()), before);
    EXPECT_EQ(ReadFileContents(File()), "[OPTIONS]\nPlaySpeed=1500\n");
    EXPECT_EQ(EntriesIn(Folder()), 1);
}

// A save by root (a run under sudo) gives the new file the owner, group and mode of the old
// one: the user can save it again afterwards.
TEST_F(WritePathTest, SaveByRootKeepsTheFilesOwnerGroupAndMode)
{
    if (!IsRoot()) {
        GTEST_SKIP() << "needs root, to own a file by another user";
    }
    OpenToOtherUsers();
    ASSERT_TRUE(ReplaceFileContents(File(), "[OPTIONS]\nPlaySpeed=1000\n"));
    const Ownership users{4242, 5000, 0644};
    ASSERT_TRUE(GiveOwnership(File(), users));
    const ino_t before = InodeOf(File());

    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()));
    EXPECT_EQ(OwnershipOf(File()), users);
    EXPECT_NE(InodeOf(File()), before) << "still the crash-safe replacement";
    EXPECT_EQ(ReadFileContents(File()), "[OPTIONS]\nPlaySpeed=1500\n");
    EXPECT_EQ(EntriesIn(Folder()), 1);

    // The owner saves it again.
    const auto ownerSaves = [&] { return WritePrivateProfileString("OPTIONS", "PlaySpeed", "700", File()); };
    EXPECT_EQ(test_support::RunInChild(BecomeUser(4242, 5000, {5000}), ownerSaves), ChildRun::kDone);
    EXPECT_EQ(ReadFileContents(File()), "[OPTIONS]\nPlaySpeed=700\n");
}

// In a folder that a group shares, another member cannot give a new file the owner's name: the
// file is written where it stands and stays the owner's.
TEST_F(WritePathTest, SaveByAnotherMemberOfTheGroupKeepsTheOwner)
{
    if (!IsRoot()) {
        GTEST_SKIP() << "needs root, to run as two users";
    }
    OpenToOtherUsers();
    ASSERT_TRUE(ReplaceFileContents(File(), "[OPTIONS]\nPlaySpeed=1000\n"));
    ASSERT_TRUE(GiveOwnership(Folder(), {4242, 5000, 02775}));
    const Ownership owners{4242, 5000, 0664};
    ASSERT_TRUE(GiveOwnership(File(), owners));

    const auto memberSaves = [&] { return WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()); };
    EXPECT_EQ(test_support::RunInChild(BecomeUser(4343, 4343, {5000}), memberSaves), ChildRun::kDone);
    EXPECT_EQ(OwnershipOf(File()), owners);
    EXPECT_EQ(ReadFileContents(File()), "[OPTIONS]\nPlaySpeed=1500\n");
    EXPECT_EQ(EntriesIn(Folder()), 1) << "no temporary file left";
}

TEST_F(WritePathTest, SaveKeepsTheFilesOtherNames)
{
    ASSERT_TRUE(ReplaceFileContents(File(), "[OPTIONS]\nPlaySpeed=1000\n"));
    const fs::path otherName = m_dir.Path() / "shared.ini";
    fs::create_hard_link(File(), otherName);

    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()));
    EXPECT_EQ(ReadFileContents(otherName), "[OPTIONS]\nPlaySpeed=1500\n");
    EXPECT_EQ(InodeOf(File()), InodeOf(otherName));
    EXPECT_EQ(fs::hard_link_count(File()), 2u);
    EXPECT_EQ(EntriesIn(Folder()), 1);
}

// A full disk: the crash-safe way fails for want of room, and so does the write in place (taken
// at once for a file with two names); either leaves every byte and the size as they were.
TEST(FullDiskTest, FailedSaveLeavesTheFileAsItWas)
{
    test_support::SmallFileSystem disk(4u << 20);
    if (!IsRoot()) {
        GTEST_SKIP() << disk.Problem();
    }
    ASSERT_TRUE(disk.Available()) << disk.Problem();
    const fs::path file = disk.Root() / "Euchre.ini";
    const std::string before = "[OPTIONS]\nSoundFile=a.wav\n";
    ASSERT_TRUE(ReplaceFileContents(file, before));
    fs::create_hard_link(file, disk.Root() / "linked.ini");
    const fs::path singleName = disk.Root() / "single.ini";
    ASSERT_TRUE(ReplaceFileContents(singleName, before));
    ASSERT_TRUE(disk.FillLeaving(3));
    const std::string longValue(20'000, 'x');
    ASSERT_LT(disk.FreeBlocks() * disk.BlockSize(), longValue.size());

    for (const fs::path& saved : {singleName, file}) {
        SCOPED_TRACE(saved.filename().string());
        std::error_code error;
        EXPECT_FALSE(WritePrivateProfileString("OPTIONS", "SoundFile", longValue, saved, error));
        EXPECT_EQ(error, std::errc::no_space_on_device) << error.message();
        EXPECT_EQ(ReadFileContents(saved), before);
        EXPECT_EQ(fs::file_size(saved), before.size());
    }
    EXPECT_EQ(EntriesIn(disk.Root()), 5) << "the files, the filler and lost+found: no temporary file left";

    // A change that needs no more room is still saved, in place.
    ASSERT_TRUE(disk.FillLeaving(0));
    EXPECT_TRUE(WritePrivateProfileString("OPTIONS", "SoundFile", "b.wav", singleName));
    EXPECT_EQ(ReadFileContents(singleName), "[OPTIONS]\nSoundFile=b.wav\n");
}

TEST_F(WritePathTest, FolderWithoutNewFilesStillTakesWritesToAWritableFile)
{
    ASSERT_TRUE(ReplaceFileContents(File(), "; mine\n[OPTIONS]\nPlaySpeed=1000000\nAlwaysHint=1\n"));
    const ino_t before = InodeOf(File());
    const FolderRefusingNewFiles readOnly(Folder());
    if (!readOnly.Refused()) {
        GTEST_SKIP() << "cannot make a folder refuse new files here (root on a file system without the immutable mark)";
    }

    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "500", File()));
    EXPECT_EQ(ReadFileContents(File()), "; mine\n[OPTIONS]\nPlaySpeed=500\nAlwaysHint=1\n");
    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "AllowJoin", "0", File()));
    EXPECT_EQ(GetPrivateProfileInt("OPTIONS", "AllowJoin", 1, File()), 0);
    EXPECT_EQ(ReadFileContents(File()), "; mine\n[OPTIONS]\nPlaySpeed=500\nAlwaysHint=1\nAllowJoin=0\n");
    EXPECT_EQ(InodeOf(File()), before);
    EXPECT_EQ(EntriesIn(Folder()), 1);

    // A file that is not there cannot be made there.
    EXPECT_FALSE(WritePrivateProfileString("S", "a", "1", Folder() / "other.ini"));
}

// A file without any write permission bit is read-only whoever runs the program, root too:
// root passes the permission check, yet the user has marked the file as not to be changed.
TEST_F(WritePathTest, ReadOnlyFileIsLeftAloneInAWritableFolderAlsoForRoot)
{
    const std::string before = "[OPTIONS]\nPlaySpeed=1000\n";
    ASSERT_TRUE(ReplaceFileContents(File(), before));
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("Euchre.ini", Folder() / "link.ini");

    std::error_code error;
    EXPECT_FALSE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File(), error));
    EXPECT_EQ(error, std::errc::permission_denied);
    EXPECT_FALSE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", Folder() / "link.ini"));
    EXPECT_EQ(ReadFileContents(File()), before);
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(EntriesIn(Folder()), 2);
}

TEST_F(WritePathTest, SymbolicLinkStaysALinkAndItsTargetTakesTheWrite)
{
    const fs::path targetFolder = m_dir.Path() / "real";
    fs::create_directory(targetFolder);
    const fs::path target = targetFolder / "settings.ini";
    ASSERT_TRUE(ReplaceFileContents(target, "[OPTIONS]\nPlaySpeed=1000\n"));
    // A relative link to a relative link, the way links are usually made.
    fs::create_symlink("../real/settings.ini", Folder() / "middle.ini");
    fs::create_symlink("middle.ini", File());

    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "700", File()));
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_TRUE(fs::is_symlink(Folder() / "middle.ini"));
    EXPECT_EQ(ReadFileContents(target), "[OPTIONS]\nPlaySpeed=700\n");
    EXPECT_EQ(EntriesIn(targetFolder), 1);
}

TEST_F(WritePathTest, LinkToAMissingFileCreatesItsTarget)
{
    const fs::path target = m_dir.Path() / "settings-target.ini";
    fs::create_symlink(target, File());
    ASSERT_TRUE(WritePrivateProfileString("WINDOW", "EXPANDED", "0", File()));
    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(ReadFileContents(target), "[WINDOW]\nEXPANDED=0\n");
}

// The name is turned into a link to another file while the save works on the file it read: the
// save writes the file it read, never through the name again, so that other file is untouched.
TEST_F(WritePathTest, NameTurnedIntoALinkWhileSavingLeavesTheLinkedFileAlone)
{
    const fs::path otherFile = m_dir.Path() / "other.txt";
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "replaced");
        fs::remove(File());
        ASSERT_TRUE(ReplaceFileContents(File(), "[OPTIONS]\nPlaySpeed=1000\n"));
        ASSERT_TRUE(ReplaceFileContents(otherFile, "not settings\n"));
        const fs::path secondPath = m_dir.Path() / "second-name.ini";
        fs::remove(secondPath);
        if (secondName) {
            fs::create_hard_link(File(), secondPath);
        }
        const auto changeAndSwapTheName = [&](std::string_view, std::error_code&) {
            fs::remove(File());
            fs::create_symlink(otherFile, File());
            return std::optional<std::string>("[OPTIONS]\nPlaySpeed=1500\n");
        };

        std::error_code error;
        EXPECT_TRUE(UpdateFileContents(File(), changeAndSwapTheName, error)) << error.message();
        EXPECT_EQ(ReadFileContents(otherFile), "not settings\n");
        if (secondName) {
            EXPECT_EQ(ReadFileContents(secondPath), "[OPTIONS]\nPlaySpeed=1500\n");
        }
    }
}

TEST_F(WritePathTest, LinkThatLoopsIsNeverReplaced)
{
    fs::create_symlink("Euchre.ini", File());
    std::error_code error;
    EXPECT_FALSE(WritePrivateProfileString("WINDOW", "EXPANDED", "0", File(), error));
    EXPECT_TRUE(error) << "a reason is given";
    // The replacement itself refuses the loop, not only the read before it.
    EXPECT_FALSE(ReplaceFileContents(File(), "[WINDOW]\nEXPANDED=0\n", error));
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(File()));
}

}  // namespace
}  // namespace platform
