/*
 * Checks that a session without a usable X display is answered with a readable reason.
 * MissingDisplayReason judges the environment values alone, while OpenX11Desktop also tries to
 * connect and returns either a desktop or a status text.
 */
#include "platform/x11/session_check.h"
#include "platform/x11/x11_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace platform::x11 {
namespace {

TEST(SessionCheck, TellsWhyThereIsNoDisplayToTry)
{
    struct Case {
        SessionEnvironment environment;
        bool displayToTry;
        const char* reasonMentions;
    };
    // The first value is the X display name, the second the Wayland one. The X display decides
    // whether there is something to try; the Wayland name only changes the reason given.
    const Case cases[] = {
        {{":0", std::nullopt}, true, ""},
        {{":0", "wayland-0"}, true, ""},  // XWayland: X11 access is there
        {{std::nullopt, "wayland-0"}, false, "Wayland"},
        {{std::nullopt, std::nullopt}, false, "DISPLAY is not set"},
    };
    for (const Case& c : cases) {
        const auto reason = MissingDisplayReason(c.environment);
        EXPECT_EQ(!reason.has_value(), c.displayToTry);
        if (reason) {
            EXPECT_NE(reason->find(c.reasonMentions), std::string::npos) << *reason;
        }
    }
}

TEST(OpenX11Desktop, GivesAStatusTextInsteadOfADesktopWhenNoDisplayCanBeUsed)
{
    struct Case {
        SessionEnvironment environment;
        const char* statusMentions;
    };
    // The last case names a display, so it gets past the environment check and fails at the
    // connection itself. It needs a machine with no server at :9876.
    const Case cases[] = {
        {{std::nullopt, "wayland-1"}, "Wayland session without X11 access"},
        {{std::nullopt, std::nullopt}, "DISPLAY is not set"},
        {{":9876", std::nullopt}, "Cannot open the X display \":9876\""},
    };
    for (const Case& c : cases) {
        const X11DesktopOrStatus result = OpenX11Desktop(c.environment);
        // Stops the test here on a desktop result, since std::get would throw on the wrong
        // alternative.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.statusMentions;
        EXPECT_NE(std::get<std::string>(result).find(c.statusMentions), std::string::npos)
            << std::get<std::string>(result);
    }
}

}  // namespace
}  // namespace platform::x11
