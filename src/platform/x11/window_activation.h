// The foreground (active) window, and bringing a window to the top and to the foreground.
// With a window manager that takes _NET_ACTIVE_WINDOW requests the manager is asked; without
// one the window is raised and given the input focus directly. Either way the result says
// whether the window really became active within a bounded wait.
//
// A minimised window is left minimised: neither call restores it (a window manager would, on
// an activation request), and both report that nothing was done. Minimising the game window is
// how the user stops automatic play, which keeps bringing that window to the front.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/x11/server_time.h"
#include "platform/x11/window_lookup.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_properties.h"

#include <chrono>

namespace platform::x11 {

class WindowActivation {
public:
    // `serverTime` stamps the requests to the window manager.
    WindowActivation(const XConnection& connection, const Atoms& atoms, const WindowLookup& lookup,
                     ServerTime& serverTime)
        : connection_(connection), atoms_(atoms), lookup_(lookup), serverTime_(serverTime)
    {}

    // The top-level window that has the focus; 0 when none has.
    Window ActiveWindow() const;
    // Puts the top-level window above its siblings; false when the window is gone or minimised
    // or the request was refused.
    bool Raise(Window window) const;
    // Makes the window's top-level window the active one; true once it is, false when it is
    // minimised or that did not happen within `timeout`.
    bool Activate(Window window, std::chrono::milliseconds timeout) const;

private:
    // The top-level window that holds the window; None for the root and when it is minimised.
    Window RestoredTopLevel(Window window) const;
    bool ActivateThroughWindowManager(Window window, std::chrono::milliseconds timeout) const;
    bool ActivateByFocus(Window window) const;
    // Whether the server's input focus is on the top-level window, inside it or on its frame.
    bool HasInputFocus(Window topLevel) const;

    const XConnection& connection_;
    const Atoms& atoms_;
    const WindowLookup& lookup_;
    ServerTime& serverTime_;
};

}  // namespace platform::x11
