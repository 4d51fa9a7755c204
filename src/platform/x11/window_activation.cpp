#include "platform/x11/window_activation.h"

#include <X11/Xatom.h>

#include <thread>

namespace platform::x11 {
namespace {

// The source indication of a request made on the user's behalf (a pager or a task bar), which
// window managers honour without applying focus-stealing prevention.
constexpr long kSourcePager = 2;
constexpr std::chrono::milliseconds kPollInterval{5};

}  // namespace

Window WindowActivation::ActiveWindow() const
{
    Display* display = connection_.display();
    if (lookup_.WindowManagerSupports(atoms_.netActiveWindow)) {
        const auto active = ReadLongProperty(display, connection_.Root(), atoms_.netActiveWindow, XA_WINDOW);
        return active && !active->empty() ? lookup_.TopLevelAncestor(active->front()) : None;
    }
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(display, &focus, &revertTo);
    if (focus == None || focus == PointerRoot) {
        return None;
    }
    return lookup_.TopLevelAncestor(focus);
}

Window WindowActivation::RestoredTopLevel(Window window) const
{
    const Window topLevel = lookup_.TopLevelAncestor(window);
    return topLevel == None || lookup_.IsIconic(topLevel) ? None : topLevel;
}

bool WindowActivation::Raise(Window window) const
{
    const Window topLevel = RestoredTopLevel(window);
    if (topLevel == None) {
        return false;
    }
    // Under a window manager the request is redirected to it, which restacks the frame.
    const ErrorScope errors(connection_);
    XRaiseWindow(connection_.display(), topLevel);
    return !errors.Failed();
}

bool WindowActivation::Activate(Window window, std::chrono::milliseconds timeout) const
{
    const Window topLevel = RestoredTopLevel(window);
    if (topLevel == None) {
        return false;
    }
    if (lookup_.WindowManagerSupports(atoms_.netActiveWindow)) {
        return ActivateThroughWindowManager(topLevel, timeout);
    }
    return ActivateByFocus(topLevel);
}

bool WindowActivation::ActivateThroughWindowManager(Window window, std::chrono::milliseconds timeout) const
{
    Display* display = connection_.display();
    // The request carries the server's time of now, as a pager's does: the stamp is asked for
    // first and arrives with the reply that names the active window.
    serverTime_.RequestStamp();
    const Window active = ActiveWindow();
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = atoms_.netActiveWindow;
    request.xclient.format = 32;
    request.xclient.data.l[0] = kSourcePager;
    request.xclient.data.l[1] = static_cast<long>(serverTime_.TakeStamp());
    request.xclient.data.l[2] = static_cast<long>(active);
    const ErrorScope errors(connection_);
    XSendEvent(display, connection_.Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    if (errors.Failed()) {
        return false;
    }
    // The manager may take a moment, or refuse: watch the result, never assume it. Keys reach
    // the window only once the server's input focus is there too, which can come a little
    // after the manager announces the window as active.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (ActiveWindow() != window || !HasInputFocus(window)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

bool WindowActivation::HasInputFocus(Window topLevel) const
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(connection_.display(), &focus, &revertTo);
    if (focus == None || focus == PointerRoot) {
        return false;
    }
    // The window itself or one inside it; or the frame around it, which hands keys on to it.
    return lookup_.TopLevelAncestor(focus) == topLevel || lookup_.IsAncestor(focus, topLevel);
}

bool WindowActivation::ActivateByFocus(Window window) const
{
    Display* display = connection_.display();
    const ErrorScope errors(connection_);
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    if (errors.Failed()) {
        return false;  // for example a window that is not viewable
    }
    return ActiveWindow() == window;
}

}  // namespace platform::x11
