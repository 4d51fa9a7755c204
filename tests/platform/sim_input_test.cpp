/*
 * Sends mouse and key records to a simulated desktop and checks where the cursor lands, which
 * window receives them and what the log keeps. A mouse record moves the cursor first; a button
 * then goes to the window under it, with the position relative to the receiving window, while keys
 * go to the foreground window. Recording windows write into vectors owned by the test. Injected
 * records and direct user actions share the state of held keys, but the user's actions stay out of
 * the log.
 */
#include "platform/sim/sim_desktop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace platform {
namespace {

// The absolute scaling a sender uses for a pixel on a screen of `sizePixels`.
int Scaled(int pixel, int sizePixels) { return static_cast<int>(std::trunc(65535.0 / (sizePixels - 1) * pixel)); }

// On 1920 columns one pixel is 65535 / 1919, about 34.15 units, cut to a whole number: pixel 1
// becomes 34 and pixel 1919 becomes 65535. The screen must be larger than one pixel both ways,
// since the scaling divides by the size minus one.
MouseInput AbsoluteMove(POINT screenPoint, SIZE screen)
{
    return MouseInput{Scaled(screenPoint.x, screen.cx), Scaled(screenPoint.y, screen.cy),
                      MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
}

MouseInput Button(DWORD flag) { return MouseInput{0, 0, flag}; }

class SimInputTest : public ::testing::Test {
protected:
    // A window that records what reaches it.
    HWND AddRecordingWindow(RECT rect, std::vector<SimWindowInput>& received, HWND parent = kNoWindow)
    {
        SimWindowParams params;
        params.rect = rect;
        // The handler keeps a reference, so the vector must live for as long as the window can
        // receive input.
        params.inputHandler = [&received](const SimWindowInput& input) { received.push_back(input); };
        return parent == kNoWindow ? desktop.AddWindow(params) : desktop.AddChildWindow(parent, params);
    }

    // Goes through SendInput, so the move also appears in the input log.
    void MoveTo(POINT screenPoint) { desktop.SendInput(AbsoluteMove(screenPoint, desktop.ScreenSize())); }

    SimDesktop desktop;
};

TEST_F(SimInputTest, AbsoluteMovesLandOnTheExactPixelAtEveryPosition)
{
    const SIZE screen = desktop.ScreenSize();
    ASSERT_EQ(screen, (SIZE{1920, 1080}));
    // 0x8001 is MOUSEEVENTF_ABSOLUTE (0x8000) together with MOUSEEVENTF_MOVE (0x0001).
    EXPECT_EQ(AbsoluteMove(POINT{0, 0}, screen), (MouseInput{0, 0, 0x8001}));
    EXPECT_EQ(AbsoluteMove(POINT{1919, 1079}, screen), (MouseInput{65535, 65535, 0x8001}));

    // Checks the way back from the truncated units. Pixel 1 arrives as 34, and 34 / 34.15 is just
    // below 1, so a desktop that truncated again would land one pixel short.
    for (int x = 0; x < screen.cx; ++x) {
        MoveTo(POINT{x, 0});
        ASSERT_EQ(desktop.CursorPos(), (POINT{x, 0}));
    }
    for (int y = 0; y < screen.cy; ++y) {
        MoveTo(POINT{0, y});
        ASSERT_EQ(desktop.CursorPos(), (POINT{0, y}));
    }
}

TEST_F(SimInputTest, MovesStayOnTheScreen)
{
    const struct {
        MouseInput move;
        POINT expected;
    } cases[] = {
        {{70000, 80000, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}, {1919, 1079}},  // right of and below the screen
        {{-5, -5, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}, {0, 0}},
        {{33, 59, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}, {0, 0}},  // short of one pixel's step
        {{34, 60, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}, {1, 1}},
        {{-3000, 20, MOUSEEVENTF_MOVE}, {0, 21}},  // relative, from (1, 1)
        {{5000, 5000, MOUSEEVENTF_MOVE}, {1919, 1079}},
    };
    // The rows share one cursor and must run in this order. Each axis is limited separately: from
    // (1, 1) the move (-3000, 20) stops at x 0 but still reaches y 21.
    for (const auto& c : cases) {
        desktop.SendInput(c.move);
        EXPECT_EQ(desktop.CursorPos(), c.expected) << c.move;
    }
}

TEST_F(SimInputTest, LogsEveryRecordInOrder)
{
    desktop.SetCursorPos(POINT{5, 5});
    desktop.SetKeyDown(VK_LBUTTON, true);  // the user's own actions are not logged
    // The left button is already held by the user at this point, yet the injected press is logged
    // all the same.
    const std::vector<InputEvent> sent = {
        AbsoluteMove(POINT{412, 633}, desktop.ScreenSize()),
        Button(MOUSEEVENTF_LEFTDOWN),
        Button(MOUSEEVENTF_LEFTUP),
        KeyInput{VK_CONTROL, false},
        KeyInput{VK_0, false},
        KeyInput{VK_0, true},
        KeyInput{VK_CONTROL, true},
    };
    for (const InputEvent& event : sent) {
        desktop.SendInput(event);
    }
    // Mouse and key records share one log, so their order relative to each other is kept.
    EXPECT_EQ(desktop.InputLog(), sent);
    EXPECT_EQ(desktop.CursorPos(), (POINT{412, 633}));
    desktop.ClearInputLog();
    EXPECT_TRUE(desktop.InputLog().empty());
}

TEST_F(SimInputTest, ButtonsReachTheTopWindowUnderTheCursorAndActivateIt)
{
    std::vector<SimWindowInput> back;
    std::vector<SimWindowInput> front;
    const HWND backWindow = AddRecordingWindow(RECT{100, 100, 300, 300}, back);
    const HWND frontWindow = AddRecordingWindow(RECT{200, 200, 400, 400}, front);

    MoveTo(POINT{250, 260});  // inside both: the front window gets it
    desktop.SendInput(Button(MOUSEEVENTF_LEFTDOWN));
    desktop.SendInput(Button(MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(back.empty());
    // Positions are relative to the receiving window: (250, 260) minus its corner (200, 200) is
    // (50, 60).
    EXPECT_EQ(front, (std::vector<SimWindowInput>{SimMouseButtonEvent{SimMouseButton::Left, true, {50, 60}},
                                                  SimMouseButtonEvent{SimMouseButton::Left, false, {50, 60}}}));
    EXPECT_EQ(desktop.ForegroundWindow(), frontWindow);

    // This point is outside the front window, so the press reaches the one behind; the right
    // button activates it just as the left one would.
    MoveTo(POINT{150, 110});
    desktop.SendInput(Button(MOUSEEVENTF_RIGHTDOWN));
    EXPECT_EQ(back, (std::vector<SimWindowInput>{SimMouseButtonEvent{SimMouseButton::Right, true, {50, 10}}}));
    EXPECT_EQ(desktop.ForegroundWindow(), backWindow);
    EXPECT_EQ(desktop.TopLevelWindows().front(), backWindow) << "a press raises the window";

    // One record that moves and presses acts at the new position.
    back.clear();
    desktop.SendInput(MouseInput{Scaled(101, 1920), Scaled(102, 1080),
                                 MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MIDDLEDOWN});
    // (101, 102) minus the corner (100, 100) is (1, 2). Had the press been handled before the
    // move, the old position would have given (50, 10).
    EXPECT_EQ(back, (std::vector<SimWindowInput>{SimMouseButtonEvent{SimMouseButton::Middle, true, {1, 2}}}));
}

TEST_F(SimInputTest, ChildrenWithoutAHandlerPassClicksToTheirParent)
{
    std::vector<SimWindowInput> parent;
    std::vector<SimWindowInput> child;
    const HWND top = AddRecordingWindow(RECT{100, 100, 300, 300}, parent);
    AddRecordingWindow(RECT{10, 10, 50, 50}, child, top);
    SimWindowParams plain;
    plain.rect = RECT{60, 60, 90, 90};
    desktop.AddChildWindow(top, plain);

    // Falls in the child at screen 110..150, which has a handler; the parent does not receive this
    // click as well.
    MoveTo(POINT{115, 120});
    desktop.SendInput(Button(MOUSEEVENTF_LEFTDOWN));
    MoveTo(POINT{170, 175});
    desktop.SendInput(Button(MOUSEEVENTF_LEFTDOWN));
    EXPECT_EQ(child, (std::vector<SimWindowInput>{SimMouseButtonEvent{SimMouseButton::Left, true, {5, 10}}}));
    // The click at (170, 175) hits the plain child but is reported in the parent's coordinates as
    // (70, 75), not in the child's as (10, 15).
    EXPECT_EQ(parent, (std::vector<SimWindowInput>{SimMouseButtonEvent{SimMouseButton::Left, true, {70, 75}}}));
}

TEST_F(SimInputTest, KeysGoToTheForegroundWindowOnly)
{
    std::vector<SimWindowInput> first;
    std::vector<SimWindowInput> second;
    const HWND firstWindow = AddRecordingWindow(RECT{0, 0, 10, 10}, first);
    AddRecordingWindow(RECT{0, 0, 10, 10}, second);

    // Reaches no window but still changes the key state, which is why VK_CONTROL counts as held at
    // the end.
    desktop.SendInput(KeyInput{VK_CONTROL, false});  // no foreground window yet
    desktop.SetForegroundWindow(firstWindow);
    desktop.SendInput(KeyInput{VK_0, false});
    desktop.SendInput(KeyInput{VK_0, true});

    EXPECT_EQ(first, (std::vector<SimWindowInput>{KeyInput{VK_0, false}, KeyInput{VK_0, true}}));
    EXPECT_TRUE(second.empty());
    EXPECT_TRUE(desktop.IsKeyDown(VK_CONTROL));
    EXPECT_FALSE(desktop.IsKeyDown(VK_0));
}

TEST_F(SimInputTest, InjectedButtonsArePhysicalAndWindowsSeeLogicalOnes)
{
    std::vector<SimWindowInput> received;
    AddRecordingWindow(RECT{0, 0, 100, 100}, received);
    const struct {
        bool swapped;
        DWORD downFlag;
        // Key state follows the physical button and the window message the logical one. With
        // swapping on, a right press sets VK_RBUTTON but arrives as Left; the middle button is
        // unaffected.
        WORD physicalKey;
        SimMouseButton logical;
    } cases[] = {
        {false, MOUSEEVENTF_LEFTDOWN, VK_LBUTTON, SimMouseButton::Left},
        {false, MOUSEEVENTF_RIGHTDOWN, VK_RBUTTON, SimMouseButton::Right},
        {true, MOUSEEVENTF_RIGHTDOWN, VK_RBUTTON, SimMouseButton::Left},
        {true, MOUSEEVENTF_LEFTDOWN, VK_LBUTTON, SimMouseButton::Right},
        {true, MOUSEEVENTF_MIDDLEDOWN, VK_MBUTTON, SimMouseButton::Middle},
    };
    for (const auto& c : cases) {
        desktop.SetButtonsSwapped(c.swapped);
        EXPECT_EQ(desktop.ButtonsSwapped(), c.swapped);
        received.clear();
        desktop.SendInput(Button(c.downFlag));
        EXPECT_TRUE(desktop.IsKeyDown(c.physicalKey)) << c.downFlag;
        // Each release flag is the bit above its press flag, for example 0x0002 and 0x0004 for the
        // left button.
        desktop.SendInput(Button(c.downFlag << 1));  // the matching release
        EXPECT_FALSE(desktop.IsKeyDown(c.physicalKey)) << c.downFlag;
        EXPECT_EQ(received, (std::vector<SimWindowInput>{SimMouseButtonEvent{c.logical, true, {0, 0}},
                                                         SimMouseButtonEvent{c.logical, false, {0, 0}}}))
            << c.downFlag;
    }
}

TEST_F(SimInputTest, TheUserCanHoldAButton)
{
    EXPECT_FALSE(desktop.IsKeyDown(VK_LBUTTON));
    desktop.SetKeyDown(VK_LBUTTON, true);
    EXPECT_TRUE(desktop.IsKeyDown(VK_LBUTTON));
    EXPECT_FALSE(desktop.IsKeyDown(VK_RBUTTON));
    // Holding a button directly changes the key state without creating an input record.
    EXPECT_TRUE(desktop.InputLog().empty());
    desktop.SetKeyDown(VK_LBUTTON, false);
    EXPECT_FALSE(desktop.IsKeyDown(VK_LBUTTON));
}

TEST_F(SimInputTest, HandlersMayCallBackIntoTheDesktop)
{
    SimWindowParams params;
    params.rect = RECT{0, 0, 50, 50};
    HWND self = kNoWindow;
    params.inputHandler = [&](const SimWindowInput& input) {
        const auto* button = std::get_if<SimMouseButtonEvent>(&input);
        // Answering presses alone keeps the release sent from inside the handler from starting
        // another round.
        if (button != nullptr && button->down) {
            desktop.MoveWindow(self, RECT{100, 100, 150, 150});
            desktop.SendInput(Button(MOUSEEVENTF_LEFTUP));
        }
    };
    self = desktop.AddWindow(params);
    desktop.SendInput(Button(MOUSEEVENTF_LEFTDOWN));
    EXPECT_EQ(desktop.WindowRect(self), (RECT{100, 100, 150, 150}));
    // The press comes first, so a record is logged before its handler runs; otherwise the nested
    // release would precede it.
    EXPECT_EQ(desktop.InputLog(), (std::vector<InputEvent>{Button(MOUSEEVENTF_LEFTDOWN), Button(MOUSEEVENTF_LEFTUP)}));
}

TEST_F(SimInputTest, InputCaptureAndWindowChangesMayRunOnSeveralThreads)
{
    // Atomic because the handler may count while other threads are at work.
    std::atomic<int> clicks = 0;
    SimWindowParams params;
    params.rect = RECT{0, 0, 100, 100};
    params.painter = [](Image& canvas) { canvas.At(0, 0) = 1; };
    params.inputHandler = [&clicks](const SimWindowInput&) { ++clicks; };
    const HWND window = desktop.AddWindow(params);

    std::thread clicker([&] {
        for (int i = 0; i < 500; ++i) {
            desktop.SendInput(Button(MOUSEEVENTF_LEFTDOWN));
            desktop.SendInput(Button(MOUSEEVENTF_LEFTUP));
        }
    });
    std::thread mover([&] {
        for (int i = 0; i < 200; ++i) {
            Image capture;
            EXPECT_TRUE(desktop.Capture(RECT{0, 0, 10, 10}, capture));
            // The width alternates between 100 and 101, so the window keeps covering the cursor at
            // (0, 0) and no click misses it.
            desktop.MoveWindow(window, RECT{0, 0, 100 + i % 2, 100});
            desktop.BringWindowToTop(window);
            // The short-lived child lies over its parent and has the same handler, so a click
            // counts once whichever of the two receives it.
            desktop.DestroyWindow(desktop.AddChildWindow(window, params));
        }
    });
    clicker.join();
    mover.join();
    // 500 presses and 500 releases. The counts are read after both joins, when no thread can add
    // to them.
    EXPECT_EQ(desktop.InputLog().size(), 1000u);
    EXPECT_EQ(clicks, 1000);
}

}  // namespace
}  // namespace platform
