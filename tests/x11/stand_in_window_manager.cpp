/*
 * Plays the part of a window manager over its own X connection. The constructor publishes the root
 * properties that announce a manager and then claims the substructure redirect, which brings
 * activation requests to this connection. AnswerActivationRequest waits for one and acts on it,
 * and the destructor takes the announcement back.
 */
#include "stand_in_window_manager.h"

#include <X11/Xatom.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <cstdlib>

namespace platform::x11::testing {

StandInWindowManager::StandInWindowManager() : connection_(XConnection::Open(""))
{
    if (!connection_) {
        ADD_FAILURE() << "the tests need an X display: run them through run_under_xvfb.sh";
        std::abort();
    }
    const Window root = connection_->Root();
    // A live manager points the root's check property at a window that points at itself.
    checkWindow_ = XCreateSimpleWindow(display(), root, -1, -1, 1, 1, 0, 0, 0);
    SetLongProperty(checkWindow_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, static_cast<long>(checkWindow_));
    SetLongProperty(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, static_cast<long>(checkWindow_));
    SetLongProperty(root, "_NET_SUPPORTED", XA_ATOM, static_cast<long>(Intern("_NET_ACTIVE_WINDOW")));
    const ErrorScope errors(*connection_);
    // The server grants this mask to one client per window and answers a second with an error,
    // which the scope above catches. From here on, mapping an ordinary top-level window only sends
    // a MapRequest that this class does not answer, so tests must map theirs first.
    XSelectInput(display(), root, SubstructureRedirectMask);
    EXPECT_FALSE(errors.Failed()) << "another window manager holds the root's redirect";
}

StandInWindowManager::~StandInWindowManager()
{
    const Window root = connection_->Root();
    for (const char* property : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_ACTIVE_WINDOW"}) {
        XDeleteProperty(display(), root, Intern(property));
    }
    XDestroyWindow(display(), checkWindow_);
    XSync(display(), False);
}

void StandInWindowManager::SetLongProperty(Window window, const char* property, Atom type, long value) const
{
    // Format 32 means an array of C longs to Xlib, even where a long has 64 bits, so the value
    // must be passed as a long.
    XChangeProperty(display(), window, Intern(property), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

std::optional<XClientMessageEvent> StandInWindowManager::AnswerActivationRequest(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        XEvent event{};
        // Empties Xlib's own queue before polling: poll sees only the socket and would sleep
        // through an event that has already been read. Client messages of other types are taken
        // out and dropped.
        while (XCheckTypedEvent(display(), ClientMessage, &event) != False) {
            if (event.xclient.message_type == Intern("_NET_ACTIVE_WINDOW")) {
                return Answer(event.xclient);
            }
        }
        // Rounds up, so a last 0.4 ms becomes a 1 ms wait instead of ending the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd connection{ConnectionNumber(display()), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

XClientMessageEvent StandInWindowManager::Answer(const XClientMessageEvent& request) const
{
    SetLongProperty(connection_->Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW, static_cast<long>(request.window));
    XSetInputFocus(display(), request.window, RevertToParent, CurrentTime);
    // Both changes have reached the server before the caller gets the request back and looks at
    // the result.
    XSync(display(), False);
    return request;
}

}  // namespace platform::x11::testing
