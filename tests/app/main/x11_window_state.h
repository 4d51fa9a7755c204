// What the X server holds about a window's state under a window manager, read over a connection
// of the test's own. Keeps Xlib out of its users: its macros clash with Qt and GoogleTest.
#pragma once

#include "platform/win_types.h"

#include <memory>

namespace platform::x11 {
class XConnection;
}

namespace app_test {

class X11WindowState {
public:
    // Opens the display that DISPLAY names; Open() is false when that failed.
    X11WindowState();
    ~X11WindowState();
    X11WindowState(const X11WindowState&) = delete;
    X11WindowState& operator=(const X11WindowState&) = delete;

    bool Open() const { return m_connection != nullptr; }
    // Whether the window's _NET_WM_STATE, which the window manager keeps, lists
    // _NET_WM_STATE_ABOVE (the window stays above ordinary windows).
    bool KeptAbove(HWND window) const;

private:
    std::unique_ptr<platform::x11::XConnection> m_connection;
};

}  // namespace app_test
