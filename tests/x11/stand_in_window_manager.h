// A window manager of the tests' own on a bare server, to see what a real one would be sent:
// it announces that it takes _NET_ACTIVE_WINDOW requests and holds the root's substructure
// redirect, so that such requests come to it, and it answers each by making the window active
// and giving it the input focus.
//
// Its connection is its own and drops its own protocol errors. Only for a server without a
// window manager: a second one cannot take the redirect.
#pragma once

#include "platform/x11/x_connection.h"
#include "test_client.h"

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>

namespace platform::x11::testing {

class StandInWindowManager {
public:
    StandInWindowManager();
    // Withdraws its announcement from the root; closing its connection frees the redirect.
    ~StandInWindowManager();
    StandInWindowManager(const StandInWindowManager&) = delete;
    StandInWindowManager& operator=(const StandInWindowManager&) = delete;

    // Waits for the next _NET_ACTIVE_WINDOW request, answers it and returns it; nullopt when
    // none came within `timeout`.
    std::optional<XClientMessageEvent> AnswerActivationRequest(std::chrono::milliseconds timeout = kWaitTimeout);

private:
    Display* display() const { return connection_->display(); }
    Atom Intern(const char* name) const { return XInternAtom(display(), name, False); }
    void SetLongProperty(Window window, const char* property, Atom type, long value) const;
    // Makes the request's window the active and focused one; returns the request.
    XClientMessageEvent Answer(const XClientMessageEvent& request) const;

    std::unique_ptr<XConnection> connection_;
    Window checkWindow_ = None;
};

}  // namespace platform::x11::testing
