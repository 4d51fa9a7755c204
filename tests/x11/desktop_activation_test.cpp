#include "desktop_fixture.h"

namespace platform::x11::testing {
namespace {

using DesktopActivationTest = DesktopTest;

TEST_F(DesktopActivationTest, SetForegroundWindowActivatesAndRaisesTheWindow)
{
    const Window first = client.CreateWindow({.utf8Title = "first", .rect = RECT{100, 100, 600, 500}});
    const Window second = client.CreateWindow({.utf8Title = "second", .rect = RECT{300, 200, 800, 600}});
    ASSERT_EQ(desktop().TopLevelWindows().front(), second);

    for (const Window window : {first, second, first}) {
        ASSERT_TRUE(desktop().SetForegroundWindow(window));
        EXPECT_EQ(desktop().ForegroundWindow(), window);
        EXPECT_TRUE(client.WaitUntil([&] { return desktop().TopLevelWindows().front() == window; }));
    }
}

TEST_F(DesktopActivationTest, ActivatingAChildActivatesItsTopLevelWindow)
{
    const Window top = client.CreateWindow({.utf8Title = "parent", .rect = RECT{100, 100, 600, 500}});
    const Window child = client.CreateChild(top, RECT{10, 10, 100, 100}, 0x0000FF);
    client.CreateWindow({.utf8Title = "other", .rect = RECT{300, 200, 800, 600}});

    ASSERT_TRUE(desktop().SetForegroundWindow(child));
    EXPECT_EQ(desktop().ForegroundWindow(), top);
}

TEST_F(DesktopActivationTest, BringWindowToTopRaisesWithoutNeedingTheFocus)
{
    const Window first = client.CreateWindow({.utf8Title = "first", .rect = RECT{100, 100, 600, 500}});
    client.CreateWindow({.utf8Title = "second", .rect = RECT{300, 200, 800, 600}});

    ASSERT_TRUE(desktop().BringWindowToTop(first));
    EXPECT_TRUE(client.WaitUntil([&] { return desktop().TopLevelWindows().front() == first; }));
}

TEST_F(DesktopActivationTest, AWindowThatCannotBeActivatedGivesFalse)
{
    const Window gone = client.CreateWindow({.utf8Title = "gone"});
    client.Destroy(gone);
    const Window hidden = client.CreateWindow({.utf8Title = "hidden", .map = false});
    const Window shown = client.CreateWindow({.utf8Title = "shown"});
    ASSERT_TRUE(desktop().SetForegroundWindow(shown));

    EXPECT_FALSE(desktop().SetForegroundWindow(gone));
    EXPECT_FALSE(desktop().BringWindowToTop(gone));
    EXPECT_FALSE(desktop().SetForegroundWindow(kNoWindow));
    EXPECT_FALSE(desktop().SetForegroundWindow(desktop().DesktopWindow()));
    EXPECT_FALSE(desktop().SetForegroundWindow(hidden));
    EXPECT_EQ(desktop().ForegroundWindow(), shown);
}

}  // namespace
}  // namespace platform::x11::testing
