/*
 * Shows a plain black X window and counts the left-button presses the server delivers to it, over
 * a connection of its own. The constructor creates, places and maps the window; ComeToFrontOver
 * later moves and activates it; Presses drains the queued events into a running total. A window id
 * of None marks a failed opening, and the other methods and the destructor then do nothing.
 */
#include "click_catcher.h"

#include "user_mouse.h"

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace soak {

ClickCatcher::ClickCatcher(Layer layer, const RECT& screenRect) : m_connection(platform::x11::XConnection::Open(""))
{
    if (!m_connection) return;
    Display* display = m_connection->display();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    attributes.event_mask = ButtonPressMask;
    // Override-redirect keeps the window manager from framing, placing or restacking the lowest
    // window; the covering window leaves it off so that it is managed like a program's own.
    attributes.override_redirect = layer == Layer::kUnderEverything ? True : False;
    m_window = XCreateWindow(display, m_connection->Root(), screenRect.left, screenRect.top,
                             static_cast<unsigned>(screenRect.Width()), static_cast<unsigned>(screenRect.Height()), 0,
                             CopyFromParent, InputOutput, CopyFromParent,
                             CWBackPixel | CWEventMask | CWOverrideRedirect, &attributes);
    // The window manager places a managed window where the user asked for it.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = screenRect.left;
    hints.y = screenRect.top;
    hints.width = screenRect.Width();
    hints.height = screenRect.Height();
    XSetWMNormalHints(display, m_window, &hints);
    XStoreName(display, m_window, "Soak cover");
    XMapWindow(display, m_window);
    if (layer == Layer::kUnderEverything)
        XLowerWindow(display, m_window);
    else
        XRaiseWindow(display, m_window);
    // Waits until the server has handled the requests above, which Xlib would otherwise leave
    // buffered.
    XSync(display, False);
}

ClickCatcher::~ClickCatcher()
{
    if (m_window == None) return;
    XDestroyWindow(m_connection->display(), m_window);
    XSync(m_connection->display(), False);
}

bool ClickCatcher::ComeToFrontOver(const RECT& screenRect, const RECT& gameRect)
{
    if (m_window == None) return false;
    Display* display = m_connection->display();
    return e2e::BetweenProgramClickSequences(*m_connection, gameRect, [&] {
        XMoveResizeWindow(display, m_window, screenRect.left, screenRect.top, static_cast<unsigned>(screenRect.Width()),
                          static_cast<unsigned>(screenRect.Height()));
        // The request a task bar sends (source 2): the window manager honours it at once.
        constexpr long kSourcePager = 2;
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = m_window;
        request.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = kSourcePager;
        request.xclient.data.l[1] = CurrentTime;
        // The message goes to the root window with the substructure masks, since that is where a
        // window manager listens for such requests about client windows.
        XSendEvent(display, m_connection->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
        return true;
    });
}

int ClickCatcher::Presses()
{
    if (m_window == None) return 0;
    Display* display = m_connection->display();
    // XPending is asked before each XNextEvent, which would block on an empty queue.
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == ButtonPress && event.xbutton.button == Button1) ++m_presses;
    }
    return m_presses;
}

}  // namespace soak
