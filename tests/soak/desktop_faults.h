// What a user does to the game window and the mouse while automatic play runs, done through
// xdotool on the display that DISPLAY names: the window manager sees the same requests as from
// a user's own tools, and the mouse goes through the XTEST extension like a real one.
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
// Restores a minimised window as a task bar does: asks the window manager to activate it.
bool ActivateWindow(HWND window);
bool UnmapWindow(HWND window);
bool MapWindow(HWND window);

// The pointer goes to the point and the primary button goes down there, and stays down.
bool PressPrimaryButton(POINT screenPoint);
bool ReleasePrimaryButton();

}  // namespace soak
