#include "desktop_fixture.h"
#include "stand_in_window_manager.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <vector>

namespace platform::x11::testing {
namespace {

using DesktopActivationTest = DesktopTest;

TEST_F(DesktopActivationTest, SetForegroundWindowActivatesAndRaisesTheWindow)
{
    const Window first = client.CreateWindow({.utf8Title = "first", .rect = RECT{100, 100, 600, 500}});
    const Window second = client.CreateWindow({.utf8Title = "second", .rect = RECT{300, 200, 800, 600}});
    ASSERT_EQ(desktop().TopLevelWindows().front(), second);

    // The second window starts on top, so each of the three rounds has to change the order, the
    // last one for a window already activated once.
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
    // Created last, so that the parent is not the newest window when its child is activated.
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

// A user minimises the game window to stop automatic play: the calls that keep the game in
// front must not bring it back, or play would go on.
TEST_F(DesktopActivationTest, AMinimisedWindowStaysMinimisedAndIsNeitherRaisedNorActivated)
{
    const Window game = client.CreateWindow({.utf8Title = "game", .rect = RECT{100, 100, 600, 500}});
    const Window other = client.CreateWindow({.utf8Title = "other", .rect = RECT{300, 200, 800, 600}});
    // XIconifyWindow only sends a request, which Xlib may hold in its buffer; XSync sends it on
    // before the wait below starts. In the other branch, 3 is the IconicState value of WM_STATE.
    if (HarnessRunsWindowManager()) {
        XIconifyWindow(client.display(), game, DefaultScreen(client.display()));
        XSync(client.display(), False);
    } else {
        // Without a manager nobody answers the request: set the state a manager would set.
        client.SetLongProperty(game, "WM_STATE", client.Intern("WM_STATE"), {3, 0});
    }
    ASSERT_TRUE(client.WaitUntil([&] { return desktop().IsIconic(game); }));
    // Taken after the minimising, which may itself move the activation to another window.
    const HWND activeBefore = desktop().ForegroundWindow();

    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_FALSE(desktop().BringWindowToTop(game)) << "tick " << tick;
        EXPECT_FALSE(desktop().SetForegroundWindow(game)) << "tick " << tick;
    }
    // Give a window manager that was asked anyway the time to restore the window.
    constexpr std::chrono::milliseconds kRestoreTime{300};
    // Here the timeout is the pass: the wait ends early only if the window comes back, so a good
    // run spends the full 300 ms.
    EXPECT_FALSE(client.WaitUntil([&] { return !desktop().IsIconic(game); }, kRestoreTime));
    EXPECT_NE(desktop().ForegroundWindow(), game);
    EXPECT_EQ(desktop().ForegroundWindow(), activeBefore);
    const std::vector<HWND> windows = desktop().TopLevelWindows();
    if (!HarnessRunsWindowManager()) {
        ASSERT_FALSE(windows.empty());
        EXPECT_EQ(windows.front(), other) << "raised";
    }
}

// A strict window manager takes an activation request stamped 0 for a buggy client's and says so
// in its log at every one: each request is a pager's and carries the server's time of now.
TEST_F(DesktopActivationTest, ActivationRequestsCarryThePagersSourceAndTheServersTime)
{
    if (HarnessRunsWindowManager()) {
        GTEST_SKIP() << "the stand-in window manager needs the root's redirect, which the harness's manager holds";
    }
    const Window first = client.CreateWindow({.utf8Title = "first", .rect = RECT{100, 100, 600, 500}});
    const Window second = client.CreateWindow({.utf8Title = "second", .rect = RECT{300, 200, 800, 600}});
    // Made after both windows are mapped: once a client holds the root's redirect, the server
    // passes other clients' ordinary map requests to it instead of carrying them out.
    StandInWindowManager manager;

    std::vector<long> stamps;
    Window activeBefore = None;
    for (const Window window : {first, second, first}) {
        // The call runs on a thread of its own so that this one can play the manager and answer
        // while it is under way. Should the assertion below fail, the future's destructor still
        // waits for the call, so the captured window outlives its use.
        std::future<bool> activated =
            std::async(std::launch::async, [&] { return desktop().SetForegroundWindow(window); });
        const std::optional<XClientMessageEvent> request = manager.AnswerActivationRequest();
        ASSERT_TRUE(request.has_value()) << "no _NET_ACTIVE_WINDOW request for " << window;
        EXPECT_TRUE(activated.get());
        EXPECT_EQ(request->window, window);
        constexpr long kSourcePager = 2;
        EXPECT_EQ(request->data.l[0], kSourcePager);
        EXPECT_NE(request->data.l[1], 0) << "time stamp of the request for " << window;
        // The requests name the window active before them: None in the first round, then first,
        // then second.
        EXPECT_EQ(request->data.l[2], static_cast<long>(activeBefore));
        stamps.push_back(request->data.l[1]);
        activeBefore = window;
    }
    EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end())) << "each request has a fresh stamp";
}

TEST_F(DesktopActivationTest, AWindowThatCannotBeActivatedGivesFalse)
{
    const Window gone = client.CreateWindow({.utf8Title = "gone"});
    client.Destroy(gone);
    const Window hidden = client.CreateWindow({.utf8Title = "hidden", .map = false});
    const Window shown = client.CreateWindow({.utf8Title = "shown"});
    // Activated beforehand, so that the last check can tell whether a refused call moved the
    // activation.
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
