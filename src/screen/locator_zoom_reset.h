// The browser zoom reset: once the game window has changed, a browser showing the table gets
// Ctrl+0 so that the page is drawn at its natural size.
// Thread rule: no state; callable from any thread (the desktop serialises).
#pragma once

#include "platform/desktop.h"
#include "platform/win_types.h"

namespace screen {

// How long after a change of game window the zoom reset waits, in milliseconds.
constexpr DWORD kZoomResetDelayMs = 3000;

// Whether the window is a web browser, judged by its class name: the browsers' class names under
// Windows and the class part of their X11 WM_CLASS, or an application frame that holds a
// "Microsoft Edge" window.
bool IsBrowserWindow(const platform::Desktop& desktop, HWND window);

// Sends Ctrl+0 to the foreground window as four key events without pauses: Ctrl down, 0 down,
// 0 up, Ctrl up.
void SendZoomReset(platform::Desktop& desktop);

}  // namespace screen
