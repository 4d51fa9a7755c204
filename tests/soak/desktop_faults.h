// What a user does to the game window while automatic play runs, done through xdotool on the
// display that DISPLAY names: the window manager sees the same requests as from a user's own
// tools. The user's mouse is user_mouse.h.
#pragma once

#include "platform/win_types.h"

#include <string>
#include <vector>

namespace soak {

// Runs xdotool with the arguments and waits for it; true when it succeeded.
bool RunXdotool(const std::vector<std::string>& arguments);

bool MoveWindow(HWND window, POINT screenPoint);
bool ResizeWindow(HWND window, SIZE size);
bool MinimiseWindow(HWND window);
// Brings a window to the front as a task bar does, restoring it when minimised: asks the window
// manager to activate it.
bool ActivateWindow(HWND window);
bool UnmapWindow(HWND window);
bool MapWindow(HWND window);

}  // namespace soak
