/*
 * Runs OpenUrlInBrowser against a recording shell and compares both its result and what reached
 * the shell.
 */
#include "app/dialogs/shell_open.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

struct AddressCase {
    const char* address;
    // Expected both as the return value and as whether the shell is called.
    bool opened;
};

class OpenUrlInBrowserTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenUrlInBrowserTest, OnlyWebAddressesReachTheShell)
{
    RecordingShellOpen shell;
    const AddressCase& c = GetParam();
    EXPECT_EQ(OpenUrlInBrowser(shell, c.address), c.opened);
    if (c.opened)
        EXPECT_EQ(shell.Opened(), std::vector<std::string>{c.address});
    else
        EXPECT_TRUE(shell.Opened().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrlInBrowserTest,
    ::testing::Values(AddressCase{"https://rooms.example/euchre?room=1&a=b", true},
                      AddressCase{"http://rooms.example/", true}, AddressCase{"HTTPS://ROOMS.EXAMPLE/", true},
                      AddressCase{"", false}, AddressCase{"   ", false}, AddressCase{"https://", false},
                      AddressCase{"rooms.example/euchre", false}, AddressCase{"file:///etc/passwd", false},
                      AddressCase{"/usr/bin/xterm", false}, AddressCase{"C:\\Windows\\notepad.exe", false},
                      AddressCase{"javascript:alert(1)", false}, AddressCase{"mailto:someone@rooms.example", false},
                      AddressCase{"ftp://rooms.example/file", false}, AddressCase{"https://rooms example/", false}));

}  // namespace
}  // namespace app
