/*
 * Sends mouse and key events to the X server through XTEST and reads pointer and key state back.
 * Nothing is remembered here: button, key and cursor state are asked of the server on each call.
 * Sending a mouse record uses the reading side too, since it polls the button state until released
 * buttons read as up. Button queries first translate the physical number through the pointer
 * mapping, because the server reports logical buttons.
 */
#include "platform/x11/input_injector.h"

#include "platform/absolute_scaling.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace platform::x11 {
namespace {

// Physical numbers start at 1, so they are reduced by one when used as an index into the pointer
// mapping.
constexpr unsigned int kPhysicalLeft = 1;
constexpr unsigned int kPhysicalMiddle = 2;
constexpr unsigned int kPhysicalRight = 3;

struct ButtonEvent {
    DWORD flag;
    unsigned int physicalButton;
    bool down;
};

// In the order in which one record's flags take effect.
constexpr std::array kButtonEvents = {
    ButtonEvent{MOUSEEVENTF_LEFTDOWN, kPhysicalLeft, true},
    ButtonEvent{MOUSEEVENTF_LEFTUP, kPhysicalLeft, false},
    ButtonEvent{MOUSEEVENTF_RIGHTDOWN, kPhysicalRight, true},
    ButtonEvent{MOUSEEVENTF_RIGHTUP, kPhysicalRight, false},
    ButtonEvent{MOUSEEVENTF_MIDDLEDOWN, kPhysicalMiddle, true},
    ButtonEvent{MOUSEEVENTF_MIDDLEUP, kPhysicalMiddle, false},
};

// The key symbol a virtual key stands for; 0 for keys this backend does not send.
unsigned long KeySymOf(WORD virtualKey)
{
    // A key missing here is dropped by Send and reads as up in IsKeyDown, apart from the mouse
    // buttons handled there; supporting another key starts with a case here.
    switch (virtualKey) {
    case VK_CONTROL: return XK_Control_L;
    case VK_0: return XK_0;
    default: return NoSymbol;
    }
}

// Element i holds the logical button that physical button i + 1 produces, so a left-handed mapping
// reads 3, 2, 1.
std::vector<unsigned char> PointerMapping(Display* display)
{
    std::array<unsigned char, 256> map{};
    // The return value is the number of physical buttons, which the protocol keeps within one
    // byte, so 256 entries are enough.
    const int count = XGetPointerMapping(display, map.data(), static_cast<int>(map.size()));
    return std::vector<unsigned char>(map.begin(), map.begin() + std::max(count, 0));
}

struct PointerState {
    bool onThisScreen = false;
    POINT rootPosition;
    unsigned int buttonMask = 0;
};

PointerState QueryPointer(Display* display, Window root)
{
    Window pointerRoot = None;
    Window child = None;
    PointerState state;
    int windowX = 0;
    int windowY = 0;
    // The call returns False when the pointer is on another screen; the position then belongs to
    // that screen's root, though the button mask still holds.
    state.onThisScreen = XQueryPointer(display, root, &pointerRoot, &child, &state.rootPosition.x,
                                       &state.rootPosition.y, &windowX, &windowY, &state.buttonMask) != 0;
    return state;
}

}  // namespace

void InputInjector::Send(const MouseInput& input, SIZE screenSizePx) const
{
    Display* display = connection_.display();
    if ((input.flags & MOUSEEVENTF_MOVE) != 0) {
        if ((input.flags & MOUSEEVENTF_ABSOLUTE) != 0) {
            XTestFakeMotionEvent(display, DefaultScreen(display), AbsoluteToPixel(input.dx, screenSizePx.cx),
                                 AbsoluteToPixel(input.dy, screenSizePx.cy), CurrentTime);
        } else {
            XTestFakeRelativeMotionEvent(display, input.dx, input.dy, CurrentTime);
        }
    }
    // Buttons follow the motion so that a press lands at the new position.
    for (const ButtonEvent& event : kButtonEvents) {
        if ((input.flags & event.flag) != 0) {
            PressButton(event.physicalButton, event.down);
        }
    }
    // Wait until the server has taken the events, so that what follows sees their effect.
    XSync(display, False);
    // A second pass, after the sync, waits only for buttons this record released; a record that
    // just presses returns at once.
    for (const ButtonEvent& event : kButtonEvents) {
        if ((input.flags & event.flag) != 0 && !event.down) {
            WaitForRelease(event.physicalButton);
        }
    }
}

void InputInjector::WaitForRelease(unsigned int physicalButton) const
{
    constexpr auto kReleaseWait = std::chrono::milliseconds(2000);
    constexpr auto kPollInterval = std::chrono::milliseconds(1);
    const auto deadline = std::chrono::steady_clock::now() + kReleaseWait;
    // Each poll queries the server again. When the deadline passes, the loop ends without
    // reporting it, so the caller cannot assume the button is up.
    while (IsPhysicalButtonDown(physicalButton) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
    }
}

void InputInjector::PressButton(unsigned int physicalButton, bool down) const
{
    // The last argument of the XTEST calls is a delay in milliseconds; CurrentTime is 0, so the
    // event is not held back.
    XTestFakeButtonEvent(connection_.display(), physicalButton, down ? True : False, CurrentTime);
}

void InputInjector::Send(const KeyInput& input) const
{
    Display* display = connection_.display();
    const KeySym keySym = KeySymOf(input.virtualKey);
    // XKeysymToKeycode gives 0 when no key on the keyboard carries the symbol, and the event is
    // then dropped like an unknown key.
    const KeyCode keyCode = keySym == NoSymbol ? 0 : XKeysymToKeycode(display, keySym);
    if (keyCode == 0) {
        return;
    }
    XTestFakeKeyEvent(display, keyCode, input.keyUp ? False : True, CurrentTime);
    XSync(display, False);
}

bool InputInjector::IsKeyDown(WORD virtualKey) const
{
    switch (virtualKey) {
    case VK_LBUTTON: return IsPhysicalButtonDown(kPhysicalLeft);
    case VK_RBUTTON: return IsPhysicalButtonDown(kPhysicalRight);
    case VK_MBUTTON: return IsPhysicalButtonDown(kPhysicalMiddle);
    // Either Control key counts as held, although Send presses only the left one.
    case VK_CONTROL: return IsKeySymDown(XK_Control_L) || IsKeySymDown(XK_Control_R);
    default: const KeySym keySym = KeySymOf(virtualKey); return keySym != NoSymbol && IsKeySymDown(keySym);
    }
}

bool InputInjector::IsPhysicalButtonDown(unsigned int physicalButton) const
{
    Display* display = connection_.display();
    const std::vector<unsigned char> mapping = PointerMapping(display);
    // A button the pointer does not have reads as up, which also keeps the index below in range.
    if (physicalButton > mapping.size()) {
        return false;
    }
    // The pointer's state names logical buttons 1 to 5.
    const unsigned int logical = mapping[physicalButton - 1];
    // The state mask has bits for five logical buttons only, and a mapping entry of 0 means the
    // button is disabled; both cases read as up.
    if (logical < 1 || logical > 5) {
        return false;
    }
    const PointerState pointer = QueryPointer(display, connection_.Root());
    // With mapping 3, 2, 1, physical button 1 is logical 3, so the bit tested is Button1Mask << 2,
    // which is Button3Mask.
    return (pointer.buttonMask & (Button1Mask << (logical - 1))) != 0;
}

bool InputInjector::IsKeySymDown(unsigned long keySym) const
{
    Display* display = connection_.display();
    const KeyCode keyCode = XKeysymToKeycode(display, keySym);
    if (keyCode == 0) {
        return false;
    }
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    // The key map holds one bit for each of 256 key codes: code 37 is bit 5 of byte 4.
    return (static_cast<unsigned char>(keys[keyCode / 8]) & (1u << (keyCode % 8))) != 0;
}

bool InputInjector::ButtonsSwapped() const
{
    const std::vector<unsigned char> mapping = PointerMapping(connection_.display());
    // Mapping 3, 2, 1 counts as swapped and 1, 2, 3 does not; with fewer than three buttons the
    // answer is false.
    return mapping.size() >= 3 && mapping[kPhysicalLeft - 1] != 1 && mapping[kPhysicalRight - 1] == 1;
}

POINT InputInjector::CursorPos() const
{
    const PointerState pointer = QueryPointer(connection_.display(), connection_.Root());
    // On another screen the position means nothing here.
    return pointer.onThisScreen ? pointer.rootPosition : POINT{0, 0};
}

}  // namespace platform::x11
