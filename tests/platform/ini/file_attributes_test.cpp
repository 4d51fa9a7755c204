// A save keeps the file's extended attributes, its access control list among them: copied to
// the new file that replaces it, or, where they cannot be copied, kept by writing in place.
#include "platform/ini/private_profile.h"
#include "tests/platform/ini/child_run.h"
#include "tests/platform/ini/file_facts.h"
#include "tests/platform/ini/settings_folder_fixture.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccessAcl = "system.posix_acl_access";

// An access control list as the kernel stores it: a version, then entries of tag, permissions
// and id, little-endian, in the order of their tags.
class AclBytes {
public:
    AclBytes() { Append32(POSIX_ACL_XATTR_VERSION); }
    AclBytes& Entry(std::uint16_t tag, std::uint16_t permissions, std::uint32_t id = ACL_UNDEFINED_ID)
    {
        Append16(tag);
        Append16(permissions);
        Append32(id);
        return *this;
    }
    const std::string& Bytes() const { return m_bytes; }

private:
    void Append16(std::uint16_t value)
    {
        m_bytes += static_cast<char>(value & 0xff);
        m_bytes += static_cast<char>(value >> 8);
    }
    void Append32(std::uint32_t value)
    {
        Append16(static_cast<std::uint16_t>(value & 0xffff));
        Append16(static_cast<std::uint16_t>(value >> 16));
    }

    std::string m_bytes;
};

std::optional<std::string> AttributeOf(const fs::path& file, const char* name)
{
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(file.c_str(), name, value.data(), value.size());
    if (size < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(size));
    return value;
}

bool SetAttribute(const fs::path& file, const char* name, const std::string& value)
{
    return ::setxattr(file.c_str(), name, value.data(), value.size(), 0) == 0;
}

class FileAttributesTest : public SettingsFolderTest {
protected:
    void SetUp() override
    {
        SettingsFolderTest::SetUp();
        ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1000", File()));
    }
};

// The owner has let one other user in and kept the group out: after a save the list is the
// same, and the group is not let in through permission bits taken from the list's mask.
TEST_F(FileAttributesTest, ReplacedFileKeepsItsAccessListAndAttributes)
{
    const std::string acl = AclBytes()
                                .Entry(ACL_USER_OBJ, ACL_READ | ACL_WRITE)
                                .Entry(ACL_USER, ACL_READ | ACL_WRITE, 4242)
                                .Entry(ACL_GROUP_OBJ, 0)
                                .Entry(ACL_MASK, ACL_READ | ACL_WRITE)
                                .Entry(ACL_OTHER, 0)
                                .Bytes();
    ASSERT_TRUE(SetAttribute(File(), kAccessAcl, acl)) << "the file system takes no access control list here";
    ASSERT_TRUE(SetAttribute(File(), "user.origin", "set by hand")) << "the file system takes no user attribute here";
    const std::optional<std::string> aclBefore = AttributeOf(File(), kAccessAcl);
    const mode_t modeBefore = test_support::StatusOf(File()).st_mode;
    const ino_t inodeBefore = test_support::InodeOf(File());

    ASSERT_TRUE(WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()));
    EXPECT_NE(test_support::InodeOf(File()), inodeBefore) << "still replaced by a new file";
    EXPECT_EQ(AttributeOf(File(), kAccessAcl), aclBefore);
    EXPECT_EQ(AttributeOf(File(), "user.origin"), "set by hand");
    EXPECT_EQ(test_support::StatusOf(File()).st_mode, modeBefore);
    EXPECT_EQ(GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, File()), 1500);
    EXPECT_EQ(test_support::EntriesIn(Folder()), 1);
}

// An attribute that the saver may read but not set (a security one, set by root) cannot go on
// a new file: the file is written in place and keeps it.
TEST_F(FileAttributesTest, AttributeTheSaverCannotSetKeepsTheFileInPlace)
{
    if (!test_support::IsRoot()) {
        GTEST_SKIP() << "needs root, to set a security attribute and to save as another user";
    }
    OpenToOtherUsers();
    ASSERT_EQ(::chown(Folder().c_str(), 4242, 4242), 0);
    ASSERT_EQ(::chown(File().c_str(), 4242, 4242), 0);
    ASSERT_TRUE(SetAttribute(File(), "security.euchre_test", "label")) << "the file system takes no security attribute";
    const ino_t inodeBefore = test_support::InodeOf(File());

    const auto save = [&] { return WritePrivateProfileString("OPTIONS", "PlaySpeed", "1500", File()); };
    EXPECT_EQ(test_support::RunInChild(test_support::BecomeUser(4242, 4242, {4242}), save),
              test_support::ChildRun::kDone);
    EXPECT_EQ(test_support::InodeOf(File()), inodeBefore);
    EXPECT_EQ(AttributeOf(File(), "security.euchre_test"), "label");
    EXPECT_EQ(GetPrivateProfileInt("OPTIONS", "PlaySpeed", 0, File()), 1500);
    EXPECT_EQ(test_support::EntriesIn(Folder()), 1);
}

}  // namespace
}  // namespace platform
