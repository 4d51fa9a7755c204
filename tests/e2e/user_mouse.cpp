#include "user_mouse.h"

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr unsigned int kPrimaryButton = 1;
constexpr unsigned int kAnyButtonMask = Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
// The program's click sequences take some tens of milliseconds; one that has not ended in this
// time is not a click sequence.
constexpr auto kClearTimeout = 10s;
constexpr auto kClearPoll = 2ms;

// The X server serves this connection alone while the object lives.
class ServerGrab {
public:
    explicit ServerGrab(Display* display) : m_display(display) { XGrabServer(m_display); }
    ~ServerGrab()
    {
        XUngrabServer(m_display);
        XSync(m_display, False);
    }
    ServerGrab(const ServerGrab&) = delete;
    ServerGrab& operator=(const ServerGrab&) = delete;

private:
    Display* m_display;
};

struct PointerState {
    POINT at;           // on the screen
    unsigned int mask;  // the buttons down (and the modifier keys)
};

std::optional<PointerState> QueryPointer(Display* display)
{
    Window root = None;
    Window child = None;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    if (XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &windowX, &windowY, &mask) == 0)
        return std::nullopt;
    return PointerState{POINT{x, y}, mask};
}

// No click sequence of the program's is under way: no button is down and the pointer is off the
// game window.
bool ProgramClickSequenceOver(Display* display, const RECT& gameRect)
{
    const std::optional<PointerState> pointer = QueryPointer(display);
    return pointer && (pointer->mask & kAnyButtonMask) == 0 && !PtInRect(gameRect, pointer->at);
}

// Runs `act` while the X server serves this connection alone, at the first moment no click
// sequence of the program's is under way, or until `act` succeeds there (bounded wait). True when
// it did.
bool WhenProgramClickSequenceOver(Display* display, const RECT& gameRect, const std::function<bool()>& act)
{
    const auto deadline = std::chrono::steady_clock::now() + kClearTimeout;
    for (;;) {
        {
            const ServerGrab alone(display);
            if (ProgramClickSequenceOver(display, gameRect) && act()) return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kClearPoll);
    }
}

void MovePointer(Display* display, POINT screenPoint)
{
    XTestFakeMotionEvent(display, DefaultScreen(display), screenPoint.x, screenPoint.y, CurrentTime);
}

}  // namespace

bool BetweenProgramClickSequences(platform::x11::XConnection& connection, const RECT& gameRect,
                                  const std::function<bool()>& act)
{
    return WhenProgramClickSequenceOver(connection.display(), gameRect, act);
}

bool AwaitProgramClickSequenceOver(const RECT& gameRect)
{
    const std::unique_ptr<platform::x11::XConnection> connection = platform::x11::XConnection::Open("");
    return connection && WhenProgramClickSequenceOver(connection->display(), gameRect, [] { return true; });
}

std::optional<POINT> PointerPosition(platform::x11::XConnection& connection)
{
    const std::optional<PointerState> pointer = QueryPointer(connection.display());
    return pointer ? std::optional<POINT>(pointer->at) : std::nullopt;
}

bool MovePointerTo(POINT screenPoint)
{
    const std::unique_ptr<platform::x11::XConnection> connection = platform::x11::XConnection::Open("");
    if (!connection) return false;
    MovePointer(connection->display(), screenPoint);
    XSync(connection->display(), False);
    return true;
}

bool ClickAt(POINT screenPoint, const RECT& gameRect)
{
    const std::unique_ptr<platform::x11::XConnection> connection = platform::x11::XConnection::Open("");
    if (!connection) return false;
    Display* display = connection->display();
    return WhenProgramClickSequenceOver(display, gameRect, [&] {
        MovePointer(display, screenPoint);
        XTestFakeButtonEvent(display, kPrimaryButton, True, CurrentTime);
        XTestFakeButtonEvent(display, kPrimaryButton, False, CurrentTime);
        XSync(display, False);
        return true;
    });
}

HeldButton::HeldButton(POINT screenPoint, const RECT& gameRect)
    : m_connection(platform::x11::XConnection::Open("")), m_gameRect(gameRect)
{
    if (!m_connection) return;
    Display* display = m_connection->display();
    m_held = WhenProgramClickSequenceOver(display, m_gameRect, [&] {
        MovePointer(display, screenPoint);
        constexpr unsigned int kEvents = ButtonPressMask | ButtonReleaseMask;
        if (XGrabPointer(display, DefaultRootWindow(display), False, kEvents, GrabModeAsync, GrabModeAsync, None, None,
                         CurrentTime) != GrabSuccess)
            return false;
        XTestFakeButtonEvent(display, kPrimaryButton, True, CurrentTime);
        XSync(display, False);
        return true;
    });
}

HeldButton::~HeldButton()
{
    if (!m_held) return;
    Display* display = m_connection->display();
    if (!ReleasedByProgram()) {
        XTestFakeButtonEvent(display, kPrimaryButton, False, CurrentTime);
        XSync(display, False);
    }
    // A click sequence of the program's that the hold cut into goes on coming here; the pointer is
    // let go once it has ended, or at the end of the wait all the same.
    if (!WhenProgramClickSequenceOver(display, m_gameRect, [&] {
            XUngrabPointer(display, CurrentTime);
            return true;
        })) {
        XUngrabPointer(display, CurrentTime);
        XSync(display, False);
    }
}

bool HeldButton::ReleasedByProgram()
{
    ReadEvents();
    return m_releasedByProgram;
}

void HeldButton::ReadEvents()
{
    Display* display = m_connection->display();
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (event.type == ButtonRelease && event.xbutton.button == kPrimaryButton) m_releasedByProgram = true;
    }
}

}  // namespace e2e
