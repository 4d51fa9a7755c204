#include "platform/x11/server_time.h"

#include <X11/Xatom.h>

#include <poll.h>

namespace platform::x11 {
namespace {

constexpr char kStampProperty[] = "_EUCHRE_SERVER_TIME";

struct StampEvent {
    Window window;
    Atom property;
};

Bool IsStampEvent(Display* /*display*/, XEvent* event, XPointer wanted)
{
    const auto* stamp = reinterpret_cast<const StampEvent*>(wanted);
    const bool matches = event->type == PropertyNotify && event->xproperty.window == stamp->window &&
                         event->xproperty.atom == stamp->property;
    return matches ? True : False;
}

// An input-only window off the screen that is never mapped and reports its property changes.
Window CreateStampWindow(Display* display, Window root)
{
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.event_mask = PropertyChangeMask;
    return XCreateWindow(display, root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                         CWOverrideRedirect | CWEventMask, &attributes);
}

// Waits until the server has sent something or the deadline has passed; false at the deadline.
bool WaitForInput(Display* display, std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    return poll(&connection, 1, static_cast<int>(left.count())) > 0;
}

}  // namespace

ServerTime::ServerTime(const XConnection& connection)
    : connection_(connection),
      property_(XInternAtom(connection.display(), kStampProperty, False)),
      window_(CreateStampWindow(connection.display(), connection.Root()))
{}

ServerTime::~ServerTime()
{
    XDestroyWindow(connection_.display(), window_);
    XFlush(connection_.display());
}

void ServerTime::RequestStamp()
{
    XChangeProperty(connection_.display(), window_, property_, XA_STRING, 8, PropModeAppend, nullptr, 0);
    ++pendingStamps_;
}

Time ServerTime::TakeStamp(std::chrono::milliseconds timeout)
{
    Display* display = connection_.display();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    StampEvent wanted{window_, property_};
    Time latest = CurrentTime;
    while (pendingStamps_ > 0) {
        // Takes every stamp queued, a late one of an earlier request too, and keeps the newest.
        // With none queued it sends what is buffered and reads what has come, without blocking.
        XEvent event{};
        while (XCheckIfEvent(display, &event, IsStampEvent, reinterpret_cast<XPointer>(&wanted)) != False) {
            latest = event.xproperty.time;
            pendingStamps_ = pendingStamps_ > 0 ? pendingStamps_ - 1 : 0;
        }
        if (pendingStamps_ > 0 && !WaitForInput(display, deadline)) {
            pendingStamps_ = 0;
        }
    }
    return latest;
}

}  // namespace platform::x11
