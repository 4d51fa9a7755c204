/*
 * Checks the route from a help command to a web page in two stages. First a mock shows which
 * SupportLibrary method RunSupportCommand calls for each id, and with which arguments. Then the
 * same commands run through MakerSupportLibrary with a recording shell, which shows the address
 * each one opens. The encoding of the bug report's context is tested separately.
 */
#include "app/dialogs/support_library.h"

#include "app/dialogs/command_ids.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

// Used under StrictMock, where a call without a matching expectation fails the test.
class MockSupportLibrary : public SupportLibrary {
public:
    MOCK_METHOD(void, Forum, (), (override));
    MOCK_METHOD(void, HelpFile, (), (override));
    MOCK_METHOD(void, BugReport, (const char* context, HWND window), (override));
    MOCK_METHOD(void, RequestAFeature, (), (override));
    MOCK_METHOD(void, ReferAFriend, (), (override));
};

TEST(RunSupportCommandTest, EachCommandMakesItsOneCall)
{
    ::testing::StrictMock<MockSupportLibrary> support;
    // Ties the expectations below to the order they are written in, so the commands must be run in
    // that same order.
    const ::testing::InSequence inOrder;
    EXPECT_CALL(support, Forum());
    EXPECT_CALL(support, HelpFile());
    EXPECT_CALL(support, BugReport(::testing::StrEq("hlpmenu"), kNoWindow));
    // The second report carries a real handle value, to show that the window is passed on and not
    // replaced by kNoWindow.
    EXPECT_CALL(support, BugReport(::testing::StrEq("hlpmenu"), HWND{0x4200017}));
    EXPECT_CALL(support, RequestAFeature());
    EXPECT_CALL(support, ReferAFriend());

    EXPECT_TRUE(RunSupportCommand(support, ID_HELP_WEBSITE, kNoWindow));
    EXPECT_TRUE(RunSupportCommand(support, ID_HELP_INSTRUCTIONS, kNoWindow));
    EXPECT_TRUE(RunSupportCommand(support, ID_HELP_BUG_REPORT, kNoWindow));
    EXPECT_TRUE(RunSupportCommand(support, ID_HELP_BUG_REPORT, HWND{0x4200017}));
    EXPECT_TRUE(RunSupportCommand(support, ID_REQUEST_FEATURE, kNoWindow));
    EXPECT_TRUE(RunSupportCommand(support, ID_REFER_A_FRIEND, kNoWindow));
}

// No expectation is set, so any call on the strict mock fails, whatever RunSupportCommand returns.
TEST(RunSupportCommandTest, OtherCommandsCallNothing)
{
    ::testing::StrictMock<MockSupportLibrary> support;
    for (const int commandId : {ID_APP_ABOUT, ID_ROOMS, 32771, 0, -1})
        EXPECT_FALSE(RunSupportCommand(support, commandId, kNoWindow)) << commandId;
}

struct PageCase {
    int commandId;
    std::string page;
};

class MakerSupportLibraryTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(MakerSupportLibraryTest, EachCommandOpensItsPage)
{
    RecordingShellOpen shell;
    MakerSupportLibrary support(shell);
    ASSERT_TRUE(RunSupportCommand(support, GetParam().commandId, kNoWindow));
    // A list of exactly one address: a command that opened its page twice would fail.
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{GetParam().page});
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MakerSupportLibraryTest,
    ::testing::Values(PageCase{ID_HELP_WEBSITE, "https://www.euchre.example/forum/"},
                      PageCase{ID_HELP_INSTRUCTIONS, "https://www.euchre.example/help/euchre.php"},
                      PageCase{ID_HELP_BUG_REPORT, "https://www.euchre.example/bug-report.php?context=hlpmenu"},
                      PageCase{ID_REQUEST_FEATURE, "https://www.euchre.example/request-feature.php"},
                      PageCase{ID_REFER_A_FRIEND, "https://www.euchre.example/refer-a-friend.php"}));

// Every reserved character is escaped, the slash included, so the context stays a single query
// value. The é becomes %C3%A9, its two UTF-8 bytes, which needs this source to be compiled as
// UTF-8.
TEST(BugReportAddressTest, ContextIsPercentEncoded)
{
    EXPECT_EQ(BugReportAddress("a b&c=d/é"),
              "https://www.euchre.example/bug-report.php?context=a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(BugReportAddress(""), "https://www.euchre.example/bug-report.php?context=");
    // A null context gives the same address as an empty one.
    EXPECT_EQ(BugReportAddress(nullptr), "https://www.euchre.example/bug-report.php?context=");
}

}  // namespace
}  // namespace app
