// Where a settings write lands: beside the file through a temporary file where the folder
// allows it, in place where the folder takes no new files, and through symbolic links.
#include "platform/ini/file_contents.h"
#include "platform/ini/private_profile.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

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

ino_t InodeOf(const fs::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

int EntriesIn(const fs::path& folder)
{
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++entries;
    }
    return entries;
}

class WritePathTest : public ::testing::Test {
protected:
    fs::path Folder() const { return m_dir.Path() / "settings"; }
    fs::path File() const { return Folder() / "Euchre.ini"; }
    void SetUp() override { fs::create_directory(Folder()); }

    test_support::TemporaryFolder m_dir;
};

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

    EXPECT_FALSE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()));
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

TEST_F(WritePathTest, LinkThatLoopsIsNeverReplaced)
{
    fs::create_symlink("Euchre.ini", File());
    EXPECT_FALSE(WritePrivateProfileString("WINDOW", "EXPANDED", "0", File()));
    EXPECT_TRUE(fs::is_symlink(File()));
}

}  // namespace
}  // namespace platform
