// The X server's own time, for requests that must say when the user acted: a window manager
// takes a _NET_ACTIVE_WINDOW request stamped 0 for a buggy client's.
//
// The server stamps every PropertyNotify event with its time. Appending nothing to a property of
// a window of our own (never mapped, never listed) makes it send one to us. RequestStamp() sends
// the append without waiting; TakeStamp() then reads the event's time. Events come before the
// replies to later requests, so when a request with a reply was made in between, the event is
// already queued and the stamp costs no round trip of its own.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>

#include <chrono>

namespace platform::x11 {

class ServerTime {
public:
    explicit ServerTime(const XConnection& connection);
    ~ServerTime();
    ServerTime(const ServerTime&) = delete;
    ServerTime& operator=(const ServerTime&) = delete;

    // Asks the server for its time; the answer comes as an event.
    void RequestStamp();
    // The server's time (milliseconds, wrapping) when it handled the last RequestStamp(); waits
    // up to `timeout` for the event if it has not arrived yet. CurrentTime (0) when no stamp
    // was requested or none came in time (the window was destroyed by another client).
    Time TakeStamp(std::chrono::milliseconds timeout = std::chrono::milliseconds{200});

private:
    const XConnection& connection_;
    Atom property_;
    Window window_;
    int pendingStamps_ = 0;
};

}  // namespace platform::x11
