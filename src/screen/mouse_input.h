// Simulated mouse input and the user's mouse buttons. Every event goes to the desktop as one input
// record. The primary button is the logical left one: the physical right button while the user
// has swapped the buttons, and every function here follows that.
// Thread rule: no state of its own; callable from any thread (the desktop serialises).
#pragma once

#include "platform/desktop.h"
#include "platform/services.h"
#include "platform/win_types.h"

namespace screen {

// Buttons by number: 0 left, 1 right, 2 middle (physical buttons, before any swap).
constexpr int kLeftButton = 0;
constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;

// One event: the primary button pressed, or released, where the cursor is.
void MouseButtonDown(platform::Desktop& desktop);
void MouseButtonUp(platform::Desktop& desktop);
// A press and a release of the primary button, with no pause between.
void MouseClick(platform::Desktop& desktop);

// Whether the user holds the primary button down now.
bool IsPrimaryMouseButtonDown(const platform::Desktop& desktop);
// Whether the user holds the logical primary (secondary false) or secondary button down now.
bool IsMouseButtonDown(const platform::Desktop& desktop, bool secondary);

// The absolute mouse position of a screen point: 0 .. 65535 over the primary screen's width - 1
// and height - 1, truncated; points off the screen encode beyond that range.
platform::MouseInput AbsoluteMove(SIZE screenSize, int x, int y);
// One absolute move of the cursor to the screen point (x, y).
void MoveMouseAbsolute(platform::Desktop& desktop, int x, int y);

// Clicks the button (0, 1 or 2; 0 and 1 exchanged while the buttons are swapped) at a random
// point of the window-relative rectangle, right and bottom edges excluded: moves there, waits
// delayAfterMoveMs, presses for 8 to 15 ms and releases, and with doubleClick waits 10 ms and
// clicks once more; with restoreCursor waits delayBeforeRestoreMs and moves the cursor back.
// False, with no input sent, for an empty rectangle, an unknown button, a window that has gone,
// or a point off the primary screen.
bool ClickInRectEx(const platform::Services& services, HWND window, RECT rect, int button, bool restoreCursor,
                   bool doubleClick, DWORD delayBeforeRestoreMs, DWORD delayAfterMoveMs);
// ClickInRectEx with a single click.
bool ClickInRect(const platform::Services& services, HWND window, RECT rect, int button, bool restoreCursor,
                 DWORD delayBeforeRestoreMs, DWORD delayAfterMoveMs);

}  // namespace screen
