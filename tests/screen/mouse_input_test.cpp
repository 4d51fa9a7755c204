/*
 * Checks the mouse records that clicks and moves send, read back from the simulated desktop's
 * input log. The plain tests make a call and look at the log or at the button state. The
 * ClickInRect tests also script the random numbers, which give the point and the length of each
 * press, and some put sleeps and input into one trace to compare their order. Rectangles are
 * relative to the window, which sits at (100, 200), so a click at window point (47, 32) first
 * moves the cursor to (147, 232).
 */
#include "screen/mouse_input.h"

#include "platform/sim/fake_clock.h"
#include "platform/sim/scripted_random.h"
#include "platform/sim/sim_desktop.h"
#include "screen_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screen {
namespace {

using platform::MouseInput;

constexpr DWORD kLeftDown = platform::MOUSEEVENTF_LEFTDOWN;
constexpr DWORD kLeftUp = platform::MOUSEEVENTF_LEFTUP;
constexpr DWORD kRightDown = platform::MOUSEEVENTF_RIGHTDOWN;
constexpr DWORD kRightUp = platform::MOUSEEVENTF_RIGHTUP;
constexpr DWORD kMiddleDown = platform::MOUSEEVENTF_MIDDLEDOWN;
constexpr DWORD kMiddleUp = platform::MOUSEEVENTF_MIDDLEUP;

// The button flags of every record in the log, moves left out.
std::vector<DWORD> ButtonFlagsOf(const std::vector<platform::InputEvent>& log)
{
    std::vector<DWORD> flags;
    for (const platform::InputEvent& event : log)
        if (const auto* mouse = std::get_if<MouseInput>(&event); mouse && !(mouse->flags & platform::MOUSEEVENTF_MOVE))
            flags.push_back(mouse->flags);
    return flags;
}

TEST(MouseInputTest, ThePrimaryButtonFollowsTheSwapSetting)
{
    // With the buttons swapped the physical right button acts as the primary one, so a primary
    // click has to be sent with the right-button flags.
    const struct {
        bool swapped;
        std::vector<DWORD> click;
    } cases[] = {{false, {kLeftDown, kLeftUp}}, {true, {kRightDown, kRightUp}}};
    for (const auto& c : cases) {
        platform::SimDesktop desktop;
        desktop.SetButtonsSwapped(c.swapped);
        MouseClick(desktop);
        EXPECT_EQ(ButtonFlagsOf(desktop.InputLog()), c.click) << "swapped " << c.swapped;
        // Zero position fields show that the click happens where the cursor is; std::get throws if
        // a record is not a mouse event.
        for (const auto& record : desktop.InputLog())
            EXPECT_EQ(std::get<MouseInput>(record), (MouseInput{0, 0, std::get<MouseInput>(record).flags}));
    }
}

TEST(MouseInputTest, ButtonTestsReadThePhysicalButtonOfTheLogicalOne)
{
    // The key state belongs to the physical button: with the buttons swapped, a held VK_LBUTTON is
    // the secondary one. IsMouseButtonDown takes false for the primary button and true for the
    // secondary.
    const struct {
        bool swapped;
        WORD physicalDown;
        bool primary;
        bool secondary;
    } cases[] = {
        {false, platform::VK_LBUTTON, true, false},
        {false, platform::VK_RBUTTON, false, true},
        {true, platform::VK_LBUTTON, false, true},
        {true, platform::VK_RBUTTON, true, false},
    };
    for (const auto& c : cases) {
        platform::SimDesktop desktop;
        desktop.SetButtonsSwapped(c.swapped);
        desktop.SetKeyDown(c.physicalDown, true);
        EXPECT_EQ(IsPrimaryMouseButtonDown(desktop), c.primary) << c.swapped << " " << c.physicalDown;
        EXPECT_EQ(IsMouseButtonDown(desktop, false), c.primary) << c.swapped << " " << c.physicalDown;
        EXPECT_EQ(IsMouseButtonDown(desktop, true), c.secondary) << c.swapped << " " << c.physicalDown;
    }
}

// One move record, its position scaled to the screen the desktop has at the move.
TEST(MouseInputTest, AbsolutePositionsScaleToTheScreen)
{
    // Each coordinate is scaled by 65535 / (size - 1) and cut towards zero: 960 * 65535 / 1919 =
    // 32784.57 gives 32784, and -65535 / 1079 = -60.7 gives -60. Exact arithmetic would give 65535
    // for row 899 of 900, so 65534 pins a floating-point result just below it.
    const struct {
        SIZE screen;
        POINT point;
        POINT absolute;
    } cases[] = {
        {SIZE{1920, 1080}, POINT{0, 0}, POINT{0, 0}},
        {SIZE{1920, 1080}, POINT{1919, 1079}, POINT{65535, 65535}},
        {SIZE{1920, 1080}, POINT{960, 540}, POINT{32784, 32797}},
        {SIZE{1920, 900}, POINT{1, 899}, POINT{34, 65534}},      // the last row need not give 65535
        {SIZE{1920, 1080}, POINT{1920, -1}, POINT{65569, -60}},  // off the screen: beyond the range
        {SIZE{1, 1}, POINT{0, 0}, POINT{0, 0}},                  // a one-pixel screen divides by nothing
    };
    for (const auto& c : cases) {
        platform::SimDesktop desktop;
        desktop.SetScreenSize(c.screen);
        MoveMouseAbsolute(desktop, c.point.x, c.point.y);
        // 0x8001 is MOUSEEVENTF_ABSOLUTE (0x8000) together with MOUSEEVENTF_MOVE (0x0001).
        const std::vector<platform::InputEvent> move = {MouseInput{c.absolute.x, c.absolute.y, 0x8001}};
        EXPECT_EQ(desktop.InputLog(), move) << c.point.x << "," << c.point.y;
    }
}

// A game window at (100, 200) of a 1920 x 1080 screen that records the buttons it receives, with
// a scripted random source and a fake clock whose sleeps go into one trace with the input.
class ClickInRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop.SetCursorPos(POINT{5, 5});
        // Input sent before a sleep is written out first, so the trace keeps the true order of the
        // two.
        clock.SetSleepHook([this](DWORD delayMs) {
            FlushInput();
            trace.push_back("sleep " + std::to_string(delayMs));
        });
    }

    // The input sent since the last flush, as trace lines.
    void FlushInput()
    {
        const std::vector<platform::InputEvent> log = desktop.InputLog();
        // The index traced marks the first record not yet in the trace. It is not set back when
        // the log is cleared, so the trace is of use only in tests that leave the log alone.
        for (; traced < log.size(); ++traced) trace.push_back(Describe(std::get<MouseInput>(log[traced])));
    }

    static std::string Describe(const MouseInput& input)
    {
        if (input.flags == (platform::MOUSEEVENTF_MOVE | platform::MOUSEEVENTF_ABSOLUTE)) {
            // It keeps the default screen size, as the fixture's own desktop does, so the scaled
            // position turns back into the same pixel.
            platform::SimDesktop scratch;  // where the desktop puts the cursor for this record
            scratch.SendInput(input);
            return "move " + std::to_string(scratch.CursorPos().x) + "," + std::to_string(scratch.CursorPos().y);
        }
        const struct {
            DWORD flag;
            const char* name;
        } names[] = {{kLeftDown, "left down"}, {kLeftUp, "left up"},         {kRightDown, "right down"},
                     {kRightUp, "right up"},   {kMiddleDown, "middle down"}, {kMiddleUp, "middle up"}};
        for (const auto& name : names)
            if (input.flags == name.flag) return name.name;
        return "other";
    }

    std::vector<std::string> Run(RECT rect, int button, bool restoreCursor, bool doubleClick, DWORD beforeRestoreMs,
                                 DWORD afterMoveMs, bool expectedResult = true)
    {
        EXPECT_EQ(
            ClickInRectEx(services, window, rect, button, restoreCursor, doubleClick, beforeRestoreMs, afterMoveMs),
            expectedResult);
        // The hook writes input out at sleeps, so what follows the last sleep, such as the
        // cursor's return, needs this flush. The trace holds everything since the test began, not
        // just this call.
        FlushInput();
        return trace;
    }

    platform::SimDesktop desktop;
    platform::FakeClock clock;
    platform::ScriptedRandom random;
    // Built from the three members above, so it must stay below them; window likewise needs
    // desktop.
    platform::Services services{desktop, clock, random};
    std::vector<platform::SimMouseButtonEvent> received;
    HWND window = desktop.AddWindow(screen_test::WindowParams(
        "Game", RECT{100, 200, 900, 800}, RGB(255, 255, 255), {}, [this](const platform::SimWindowInput& input) {
            if (const auto* button = std::get_if<platform::SimMouseButtonEvent>(&input)) received.push_back(*button);
        }));
    std::vector<std::string> trace;
    std::size_t traced = 0;
};

TEST_F(ClickInRectTest, AClickWithTheCursorPutBack)
{
    random.Append({37, 12, 5});  // x = 10 + 37 % 100, y = 20 + 12 % 50, press 8 + 5 % 8 ms
    // The move is followed by afterMoveMs (3) and the release by beforeRestoreMs (7); the 13
    // between them is the press, 8 + 5.
    const std::vector<std::string> expected = {"move 147,232", "sleep 3", "left down", "sleep 13",
                                               "left up",      "sleep 7", "move 5,5"};
    EXPECT_EQ(Run(RECT{10, 20, 110, 70}, kLeftButton, true, false, 7, 3), expected);
    EXPECT_EQ(desktop.CursorPos(), (POINT{5, 5}));
    const std::vector<platform::SimMouseButtonEvent> clicks = {{platform::SimMouseButton::Left, true, POINT{47, 32}},
                                                               {platform::SimMouseButton::Left, false, POINT{47, 32}}};
    EXPECT_EQ(received, clicks);
}

TEST_F(ClickInRectTest, ADoubleClickLeavesTheCursorWhereItClicked)
{
    // The last two numbers time the two presses: 8 + 3 = 11 and 8 + 15 % 8 = 15. The 10 ms between
    // the clicks comes from no argument, and beforeRestoreMs (7) is not slept because the cursor
    // is not put back.
    random.Append({0, 0, 3, 15});
    const std::vector<std::string> expected = {"move 110,220", "sleep 0",   "left down", "sleep 11", "left up",
                                               "sleep 10",     "left down", "sleep 15",  "left up"};
    EXPECT_EQ(Run(RECT{10, 20, 110, 70}, kLeftButton, false, true, 7, 0), expected);
    EXPECT_EQ(desktop.CursorPos(), (POINT{110, 220}));
}

TEST_F(ClickInRectTest, AOnePixelRectangleIsAlwaysClickedAtItsCorner)
{
    // With a width and height of 1 the remainder is 0 whatever the number, so the offset vanishes.
    // The third number appended is for the press.
    for (const int value : {0, 1, 7, 12345, 32767}) {
        received.clear();
        random.Append({value, value, 0});
        ASSERT_TRUE(ClickInRect(services, window, RECT{10, 20, 11, 21}, kLeftButton, true, 0, 0));
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].windowPoint, (POINT{10, 20})) << value;
    }
}

TEST_F(ClickInRectTest, TheRandomPointStaysInsideTheRightAndBottomEdges)
{
    // The rectangle is 100 x 50, so 99 and 49 reach the last column and row, 100 and 50 fall back
    // to the first, and 32767 gives 10 + 67 and 20 + 17.
    const struct {
        int randomX;
        int randomY;
        POINT clicked;
    } cases[] = {
        {99, 49, POINT{109, 69}},
        {100, 50, POINT{10, 20}},
        {32767, 32767, POINT{77, 37}},
    };
    for (const auto& c : cases) {
        received.clear();
        random.Append({c.randomX, c.randomY, 0});
        ASSERT_TRUE(ClickInRect(services, window, RECT{10, 20, 110, 70}, kLeftButton, false, 0, 0));
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.front().windowPoint, c.clicked) << c.randomX << "," << c.randomY;
    }
}

TEST_F(ClickInRectTest, ButtonNumbersFollowTheSwapSettingExceptTheMiddle)
{
    // clang-format off
    const struct {
        bool swapped;
        int button;
        std::vector<DWORD> flags;
    } cases[] = {
        {false, kLeftButton, {kLeftDown, kLeftUp}},     {false, kRightButton, {kRightDown, kRightUp}},
        {false, kMiddleButton, {kMiddleDown, kMiddleUp}}, {true, kLeftButton, {kRightDown, kRightUp}},
        {true, kRightButton, {kLeftDown, kLeftUp}},     {true, kMiddleButton, {kMiddleDown, kMiddleUp}},
    };
    // clang-format on
    for (const auto& c : cases) {
        desktop.ClearInputLog();
        desktop.SetButtonsSwapped(c.swapped);
        EXPECT_TRUE(ClickInRect(services, window, RECT{0, 0, 10, 10}, c.button, true, 0, 0));
        EXPECT_EQ(ButtonFlagsOf(desktop.InputLog()), c.flags) << "swapped " << c.swapped << " button " << c.button;
    }
}

TEST_F(ClickInRectTest, RefusedClicksSendNothing)
{
    const HWND gone = desktop.AddWindow(screen_test::WindowParams("Gone", RECT{0, 0, 500, 500}));
    desktop.DestroyWindow(gone);
    // This window starts at x = 1850, so a rectangle from x = 100 begins at screen x = 1950, past
    // the 1920-pixel width whichever point is drawn.
    const HWND offScreen = desktop.AddWindow(screen_test::WindowParams("Edge", RECT{1850, 100, 2250, 500}));
    const struct {
        const char* what;
        HWND window;
        RECT rect;
        int button;
    } cases[] = {
        {"an empty rectangle", window, RECT{5, 5, 5, 9}, kLeftButton},
        {"an inverted rectangle", window, RECT{5, 9, 9, 5}, kLeftButton},
        {"a window that has gone", gone, RECT{0, 0, 10, 10}, kLeftButton},
        {"a button that does not exist", window, RECT{0, 0, 10, 10}, 3},
        {"a negative button", window, RECT{0, 0, 10, 10}, -1},
        {"a point off the primary screen", offScreen, RECT{100, 0, 200, 10}, kLeftButton},
    };
    for (const auto& c : cases) {
        // A cursor return, a double click and non-zero delays are asked for, so that a refusal
        // that came too late would show in the log, the sleeps or the cursor. The log is not
        // cleared between cases because each must leave it empty.
        EXPECT_FALSE(ClickInRectEx(services, c.window, c.rect, c.button, true, true, 5, 5)) << c.what;
        EXPECT_TRUE(desktop.InputLog().empty()) << c.what;
        EXPECT_TRUE(clock.Sleeps().empty()) << c.what;
        EXPECT_EQ(desktop.CursorPos(), (POINT{5, 5})) << c.what;
    }
}

}  // namespace
}  // namespace screen
