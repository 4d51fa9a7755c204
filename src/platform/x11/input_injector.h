// Simulated mouse and keyboard input through the XTEST extension, and the state of the user's
// pointer and keys.
//
// Button numbers here are physical: XTEST presses a physical button and the server applies the
// pointer mapping, as for a real mouse; MOUSEEVENTF_LEFTDOWN is physical button 1, RIGHTDOWN
// physical 3, MIDDLEDOWN physical 2. The button state read back is translated the same way.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/desktop.h"
#include "platform/x11/x_connection.h"

namespace platform::x11 {

class InputInjector {
public:
    explicit InputInjector(const XConnection& connection) : connection_(connection) {}

    // A move (absolute 0..65535 over the screen, scaled back to the exact pixel, or relative
    // in pixels) first, then the button events of the record in the order of their flags.
    void Send(const MouseInput& input, SIZE screenSizePx) const;
    // Keys without an X equivalent here are ignored.
    void Send(const KeyInput& input) const;

    bool IsKeyDown(WORD virtualKey) const;
    // True while physical button 3 gives the primary (logical 1) button and button 1 does not.
    bool ButtonsSwapped() const;
    POINT CursorPos() const;

private:
    void PressButton(unsigned int physicalButton, bool down) const;
    // Waits, at most 2 s, until the server has applied the release of the button. A window
    // manager that holds the pointer on a press (a click-to-focus grab) queues the release behind
    // its grab: until it is applied the button still reads as held, and a cursor move sent
    // meanwhile would carry the release away from the press. A busy machine can keep the manager
    // from answering for several hundred milliseconds.
    void WaitForRelease(unsigned int physicalButton) const;
    bool IsPhysicalButtonDown(unsigned int physicalButton) const;
    bool IsKeySymDown(unsigned long keySym) const;

    const XConnection& connection_;
};

}  // namespace platform::x11
