#include "desktop_fixture.h"

#include "platform/absolute_scaling.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <array>
#include <functional>

namespace platform::x11::testing {
namespace {

constexpr unsigned char kSwapped[] = {3, 2, 1};

class DesktopInputTest : public DesktopTest {
protected:
    // The absolute move record to a screen point.
    MouseInput MoveRecord(POINT screenPoint)
    {
        const SIZE screen = desktop().ScreenSize();
        return MouseInput{PixelToAbsolute(screenPoint.x, screen.cx), PixelToAbsolute(screenPoint.y, screen.cy),
                          MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    }

    void MoveTo(POINT screenPoint) { desktop().SendInput(MoveRecord(screenPoint)); }

    // Swaps the primary and secondary buttons for the life of `mapping`, when asked to.
    void SwapButtonsIf(bool swapped, std::optional<ScopedPointerMapping>& mapping)
    {
        if (swapped) {
            mapping.emplace(client.display(), std::vector<unsigned char>(std::begin(kSwapped), std::end(kSwapped)));
        }
    }

    bool AnyButtonDown()
    {
        return desktop().IsKeyDown(VK_LBUTTON) || desktop().IsKeyDown(VK_RBUTTON) || desktop().IsKeyDown(VK_MBUTTON);
    }

    void Click(DWORD downFlag, DWORD upFlag)
    {
        desktop().SendInput(MouseInput{0, 0, downFlag});
        desktop().SendInput(MouseInput{0, 0, upFlag});
    }
};

TEST_F(DesktopInputTest, AbsoluteMovesLandOnTheExactPixel)
{
    const SIZE screen = desktop().ScreenSize();
    const POINT points[] = {
        {0, 0}, {1, 1}, {screen.cx - 1, screen.cy - 1}, {screen.cx - 2, 7}, {screen.cx / 2, screen.cy / 3}, {411, 633},
    };
    for (const POINT point : points) {
        MoveTo(point);
        EXPECT_EQ(desktop().CursorPos(), point) << point.x << ", " << point.y;
    }
}

TEST_F(DesktopInputTest, RelativeMovesGoByPixels)
{
    MoveTo(POINT{500, 500});
    desktop().SendInput(MouseInput{-30, 25, MOUSEEVENTF_MOVE});
    EXPECT_EQ(desktop().CursorPos(), (POINT{470, 525}));
}

TEST_F(DesktopInputTest, ClicksReachTheWindowUnderTheCursorAtThatPoint)
{
    const Window window = client.CreateWindow({.utf8Title = "click me", .rect = RECT{200, 150, 700, 550}});
    MoveTo(PointIn(window, {123, 45}));
    Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);

    XEvent press{};
    ASSERT_TRUE(client.WaitForEvent(window, ButtonPress, &press));
    EXPECT_EQ(press.xbutton.button, static_cast<unsigned int>(Button1));
    EXPECT_EQ(press.xbutton.x, 123);
    EXPECT_EQ(press.xbutton.y, 45);
    XEvent release{};
    ASSERT_TRUE(client.WaitForEvent(window, ButtonRelease, &release));
    EXPECT_EQ(release.xbutton.button, static_cast<unsigned int>(Button1));
}

// A window manager's click-to-focus grab (openbox's) holds the pointer on a press until the
// manager lets the press through; the server keeps the release, and what follows it, until then.
// When SendInput of the release returns, the click is over: the primary button reads up, and a
// move sent at once puts the cursor there without taking the release away from the press.
TEST_F(DesktopInputTest, AClickIsOverWhenItsReleaseReturns)
{
    struct Case {
        const char* name;
        bool swapped;
        DWORD down;
        DWORD up;
    };
    const Case cases[] = {
        {"left", false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
        {"right, the primary when swapped", true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    };
    // Whether the manager has let a press through before its release comes is a race: clicks in
    // a row make sure that some releases come while the press is still held.
    constexpr int kClicksPerCase = 20;
    const Window window = client.CreateWindow({.utf8Title = "click and go", .rect = RECT{200, 150, 700, 550}});
    const POINT away{20, 20};  // outside the window, as where the program puts the cursor back
    for (const Case& c : cases) {
        std::optional<ScopedPointerMapping> mapping;
        SwapButtonsIf(c.swapped, mapping);
        for (int i = 0; i < kClicksPerCase; ++i) {
            SCOPED_TRACE(::testing::Message() << c.name << ", click " << i);
            const POINT offset{40 + 9 * i, 30 + 7 * i};
            MoveTo(PointIn(window, offset));
            Click(c.down, c.up);
            EXPECT_FALSE(AnyButtonDown());
            MoveTo(away);
            EXPECT_EQ(desktop().CursorPos(), away);

            XEvent press{};
            ASSERT_TRUE(client.WaitForEvent(window, ButtonPress, &press));
            XEvent release{};
            ASSERT_TRUE(client.WaitForEvent(window, ButtonRelease, &release));
            EXPECT_EQ((POINT{press.xbutton.x, press.xbutton.y}), offset);
            EXPECT_EQ((POINT{release.xbutton.x, release.xbutton.y}), offset);
        }
    }
}

TEST_F(DesktopInputTest, OneRecordMovesFirstThenPresses)
{
    const Window window = client.CreateWindow({.utf8Title = "move and press", .rect = RECT{200, 150, 700, 550}});
    MoveTo(POINT{5, 5});
    const SIZE screen = desktop().ScreenSize();
    const POINT target = PointIn(window, {60, 70});
    constexpr DWORD kMoveAndClick = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP;
    desktop().SendInput(
        MouseInput{PixelToAbsolute(target.x, screen.cx), PixelToAbsolute(target.y, screen.cy), kMoveAndClick});
    XEvent press{};
    ASSERT_TRUE(client.WaitForEvent(window, ButtonPress, &press));
    EXPECT_EQ(press.xbutton.x, 60);
    EXPECT_EQ(press.xbutton.y, 70);
}

// The program pauses between the events of a click and after the last one, making no other call:
// each event must be on its way to the server, where other programs see it, when SendInput returns.
// Only the tests' own connection looks.
TEST_F(DesktopInputTest, OtherProgramsSeeEachEventWithoutAFurtherCall)
{
    const Window window = client.CreateWindow({.utf8Title = "watched", .rect = RECT{200, 150, 700, 550}});
    const POINT target = PointIn(window, {30, 40});
    const auto pointer = [this] {
        Window root = None;
        Window child = None;
        POINT position;
        POINT inWindow;
        unsigned int buttons = 0;
        XQueryPointer(client.display(), client.Root(), &root, &child, &position.x, &position.y, &inWindow.x,
                      &inWindow.y, &buttons);
        return std::pair{position, buttons};
    };
    const auto controlDown = [this] {
        std::array<char, 32> keys{};
        XQueryKeymap(client.display(), keys.data());
        const KeyCode code = XKeysymToKeycode(client.display(), XK_Control_L);
        return (static_cast<unsigned char>(keys[code / 8]) & (1u << (code % 8))) != 0;
    };
    struct Step {
        const char* name;
        InputEvent event;
        std::function<bool()> seen;
    };
    const Step steps[] = {
        {"move", MoveRecord(target), [&] { return pointer().first == target; }},
        {"left down", MouseInput{0, 0, MOUSEEVENTF_LEFTDOWN}, [&] { return (pointer().second & Button1Mask) != 0; }},
        {"left up", MouseInput{0, 0, MOUSEEVENTF_LEFTUP}, [&] { return (pointer().second & Button1Mask) == 0; }},
        {"control down", KeyInput{VK_CONTROL, false}, controlDown},
        {"control up", KeyInput{VK_CONTROL, true}, [&] { return !controlDown(); }},
    };
    for (const Step& step : steps) {
        desktop().SendInput(step.event);
        EXPECT_TRUE(client.WaitUntil(step.seen)) << step.name;
    }
}

TEST_F(DesktopInputTest, ButtonsFollowThePointerMapping)
{
    struct Case {
        const char* name;
        bool swapped;
        DWORD down;
        DWORD up;
        unsigned int received;
    };
    const Case cases[] = {
        {"left, normal", false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, Button1},
        {"right, normal", false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, Button3},
        {"middle, normal", false, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, Button2},
        {"right is primary when swapped", true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, Button1},
        {"left is secondary when swapped", true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, Button3},
        {"middle stays when swapped", true, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, Button2},
    };
    const Window window = client.CreateWindow({.utf8Title = "buttons", .rect = RECT{200, 150, 700, 550}});
    MoveTo(PointIn(window, {10, 10}));
    for (const Case& c : cases) {
        std::optional<ScopedPointerMapping> mapping;
        SwapButtonsIf(c.swapped, mapping);
        EXPECT_EQ(desktop().ButtonsSwapped(), c.swapped) << c.name;
        Click(c.down, c.up);
        XEvent press{};
        ASSERT_TRUE(client.WaitForEvent(window, ButtonPress, &press)) << c.name;
        EXPECT_EQ(press.xbutton.button, c.received) << c.name;
        XEvent release{};
        ASSERT_TRUE(client.WaitForEvent(window, ButtonRelease, &release)) << c.name;
    }
}

TEST_F(DesktopInputTest, ReadsTheButtonsAnotherProgramHolds)
{
    struct Case {
        const char* name;
        bool swapped;
        int heldButton;  // physical, as xdotool presses it
        bool left;
        bool right;
        bool primary;
    };
    const Case cases[] = {
        {"left held", false, 1, true, false, true},          {"right held", false, 3, false, true, false},
        {"middle held", false, 2, false, false, false},      {"left held, swapped", true, 1, true, false, false},
        {"right held, swapped", true, 3, false, true, true},
    };
    const Window window = client.CreateWindow({.utf8Title = "held", .rect = RECT{200, 150, 700, 550}});
    MoveTo(PointIn(window, {10, 10}));
    for (const Case& c : cases) {
        std::optional<ScopedPointerMapping> mapping;
        SwapButtonsIf(c.swapped, mapping);
        const std::string button = std::to_string(c.heldButton);
        // A window manager's click-to-focus grab may hold events back for a moment: wait until
        // the server shows the press.
        ASSERT_TRUE(RunCommand("xdotool mousedown " + button)) << c.name;
        EXPECT_TRUE(client.WaitUntil([&] { return AnyButtonDown(); })) << c.name;
        EXPECT_EQ(desktop().IsKeyDown(VK_LBUTTON), c.left) << c.name;
        EXPECT_EQ(desktop().IsKeyDown(VK_RBUTTON), c.right) << c.name;
        EXPECT_EQ(desktop().IsKeyDown(VK_MBUTTON), c.heldButton == 2) << c.name;
        // The primary button: the physical right one while swapped.
        EXPECT_EQ(desktop().IsKeyDown(desktop().ButtonsSwapped() ? VK_RBUTTON : VK_LBUTTON), c.primary) << c.name;
        ASSERT_TRUE(RunCommand("xdotool mouseup " + button)) << c.name;
        EXPECT_TRUE(client.WaitUntil([&] { return !AnyButtonDown(); })) << c.name;
    }
}

// The Ctrl key is down while either of the two keys is held (pressed here over the tests' own
// connection: xdotool holds the left key with either).
TEST_F(DesktopInputTest, ReadsEitherControlKeyAnotherProgramHolds)
{
    for (const KeySym key : {XK_Control_L, XK_Control_R}) {
        const KeyCode code = XKeysymToKeycode(client.display(), key);
        XTestFakeKeyEvent(client.display(), code, True, CurrentTime);
        XSync(client.display(), False);
        EXPECT_TRUE(client.WaitUntil([&] { return desktop().IsKeyDown(VK_CONTROL); })) << XKeysymToString(key);
        XTestFakeKeyEvent(client.display(), code, False, CurrentTime);
        XSync(client.display(), False);
        EXPECT_TRUE(client.WaitUntil([&] { return !desktop().IsKeyDown(VK_CONTROL); })) << XKeysymToString(key);
    }
}

TEST_F(DesktopInputTest, CtrlZeroReachesTheForegroundWindow)
{
    const Window window = client.CreateWindow({.utf8Title = "browser", .rect = RECT{200, 150, 700, 550}});
    ASSERT_TRUE(desktop().SetForegroundWindow(window));

    desktop().SendInput(KeyInput{VK_CONTROL, false});
    EXPECT_TRUE(desktop().IsKeyDown(VK_CONTROL));
    desktop().SendInput(KeyInput{VK_0, false});
    EXPECT_TRUE(desktop().IsKeyDown(VK_0));
    desktop().SendInput(KeyInput{VK_0, true});
    desktop().SendInput(KeyInput{VK_CONTROL, true});
    EXPECT_FALSE(desktop().IsKeyDown(VK_CONTROL));
    EXPECT_FALSE(desktop().IsKeyDown(VK_0));

    XEvent control{};
    ASSERT_TRUE(client.WaitForEvent(window, KeyPress, &control));
    EXPECT_EQ(XLookupKeysym(&control.xkey, 0), static_cast<KeySym>(XK_Control_L));
    XEvent zero{};
    ASSERT_TRUE(client.WaitForEvent(window, KeyPress, &zero));
    EXPECT_EQ(XLookupKeysym(&zero.xkey, 0), static_cast<KeySym>(XK_0));
    EXPECT_NE(zero.xkey.state & ControlMask, 0u);
}

TEST_F(DesktopInputTest, KeysWithoutAnEquivalentAreIgnored)
{
    desktop().SendInput(KeyInput{0x7B, false});  // a function key this backend does not send
    EXPECT_FALSE(desktop().IsKeyDown(0x7B));
}

}  // namespace
}  // namespace platform::x11::testing
