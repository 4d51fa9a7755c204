/*
 * Checks that an ErrorScope reports failed requests, with and without a reply, and stays clear for
 * a valid one.
 */
#include "platform/x11/x_connection.h"

#include <gtest/gtest.h>

namespace platform::x11::testing {
namespace {

constexpr Window kNoSuchWindow = 0x1FFFFFFF;

TEST(XConnection, CountsFailedRequestsInsteadOfEndingTheProgram)
{
    const auto connection = XConnection::Open("");
    ASSERT_NE(connection, nullptr);
    {
        const ErrorScope errors(*connection);
        XRaiseWindow(connection->display(), kNoSuchWindow);  // no reply: seen at the sync
        EXPECT_TRUE(errors.Failed());
    }
    {
        const ErrorScope errors(*connection);
        XWindowAttributes attributes{};
        // This call waits for a reply, so failure also shows as a zero return; the scope must
        // still record it.
        EXPECT_EQ(XGetWindowAttributes(connection->display(), kNoSuchWindow, &attributes), 0);
        EXPECT_TRUE(errors.Failed());
    }
    {
        // Runs after two failures on the same connection, so earlier errors must not count in a
        // new scope.
        const ErrorScope errors(*connection);
        XRaiseWindow(connection->display(), connection->Root());
        EXPECT_FALSE(errors.Failed());
    }
}

}  // namespace
}  // namespace platform::x11::testing
