/*
 * Forwards desktop calls to the helpers in Session while holding the mutex, so that one thread at
 * a time uses the connection. Calls without a window go through Locked; those with one go through
 * OnWindow, which turns the handle into an X id and gives a default when it cannot be one.
 * OpenX11Desktop checks the environment, the display and XTEST in that order, and builds the
 * desktop only when all three pass.
 */
#include "platform/x11/x11_desktop.h"

#include "platform/x11/input_injector.h"
#include "platform/x11/screen_capture.h"
#include "platform/x11/server_time.h"
#include "platform/x11/window_activation.h"
#include "platform/x11/window_lookup.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_properties.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace platform::x11 {
namespace {

// The mutex stays locked for the whole wait, so a longer limit would also hold up captures and
// input from the other thread.
constexpr std::chrono::milliseconds kActivationTimeout{500};

bool HasXTest(Display* display)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;
}

// The X id itself serves as the handle, so no table has to be kept and ToWindow can turn it back
// directly.
std::vector<HWND> ToHandles(const std::vector<Window>& windows)
{
    return std::vector<HWND>(windows.begin(), windows.end());
}

// A window id that X can take: None for handles beyond its 32-bit ids.
Window ToWindow(HWND window)
{
    // Tested before the cast, since X ids have 32 bits: a handle of 4294967301 cut to that size
    // would name window 5. Handle 0 passes the test and is None already.
    return window > std::numeric_limits<std::uint32_t>::max() ? None : static_cast<Window>(window);
}

}  // namespace

// Declared in the order they are built; the capture (with its shared-memory segment) goes
// before the connection it was attached over.
struct X11Desktop::Session {
    // openConnection is empty after the first initialiser, so the later ones must use connection.
    // They run in the order of the members, and each needs what stands before it: lookup takes the
    // atoms, activation the lookup and serverTime.
    Session(std::unique_ptr<XConnection> openConnection, CaptureMethod preferredCapture)
        : connection(std::move(openConnection)),
          atoms(Atoms::Intern(connection->display())),
          lookup(*connection, atoms),
          serverTime(*connection),
          activation(*connection, atoms, lookup, serverTime),
          input(*connection),
          capture(*connection, preferredCapture)
    {}

    // Uses the size that Xlib holds for the display, without a request to the server. SendInput
    // needs it while the mutex is held, where X11Desktop::ScreenSize would lock a second time.
    SIZE ScreenSize() const
    {
        Display* display = connection->display();
        return SIZE{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    }

    // Destroyed last, as the first member, because the helpers work over it. Some of them also
    // refer to atoms and lookup in this object, so a Session must stay where it was built.
    std::unique_ptr<XConnection> connection;
    Atoms atoms;
    WindowLookup lookup;
    ServerTime serverTime;
    WindowActivation activation;
    InputInjector input;
    ScreenCapture capture;
};

X11Desktop::X11Desktop(std::unique_ptr<XConnection> connection, CaptureMethod preferredCapture)
    : session_(std::make_unique<Session>(std::move(connection), preferredCapture))
{}

// Defined here because unique_ptr needs the complete Session to delete it, and the header only
// declares that type.
X11Desktop::~X11Desktop() = default;

// The query must not call a public method that locks: mutex_ is not recursive, so the thread would
// block on itself. The plain auto return type copies or moves the result out, so no reference into
// the session leaves the lock this way.
template <typename Query>
auto X11Desktop::Locked(Query&& query) const
{
    const std::scoped_lock lock(mutex_);
    return query(*session_);
}

// Result is deduced from whenNoWindow, so callers pass a value of the exact type, such as an empty
// optional of RECT. The query's result is converted to it, which gives both arms of the
// conditional one type.
template <typename Result, typename Query>
Result X11Desktop::OnWindow(HWND window, Result whenNoWindow, Query&& query) const
{
    const std::scoped_lock lock(mutex_);
    const Window x = ToWindow(window);
    return x == None ? whenNoWindow : Result(query(*session_, x));
}

X11Capabilities X11Desktop::Capabilities() const
{
    // The manager is looked up anew on each call, so the answer changes when one starts or ends.
    return Locked([](Session& session) {
        return X11Capabilities{session.capture.Method() == CaptureMethod::kSharedMemory,
                               session.lookup.WindowManagerHints().has_value()};
    });
}

std::optional<CaptureMethod> X11Desktop::LastCaptureMethod() const
{
    return Locked([](Session& session) { return session.capture.LastMethod(); });
}

std::string X11Desktop::StatusText() const
{
    // Capabilities locks by itself, so it has to be called outside Locked; the mutex is taken
    // twice in turn. If the name is :0 and only shared memory is lacking, the text is "X display
    // :0; no MIT-SHM, screen captures use XGetImage."
    const X11Capabilities capabilities = Capabilities();
    std::string text = "X display " + Locked([](Session& session) { return session.connection->Name(); });
    if (!capabilities.sharedMemoryCapture) {
        text += "; no MIT-SHM, screen captures use XGetImage";
    }
    if (!capabilities.windowManagerHints) {
        text += "; no EWMH window manager, windows are taken from the window tree";
    }
    return text + ".";
}

std::vector<HWND> X11Desktop::TopLevelWindows() const
{
    return Locked([](Session& session) { return ToHandles(session.lookup.ApplicationWindowsTopFirst()); });
}

std::vector<HWND> X11Desktop::DescendantWindows(HWND window) const
{
    // An impossible handle gives the same empty list as a window without children; IsWindow tells
    // the two apart.
    return OnWindow(window, std::vector<HWND>{},
                    [](Session& session, Window x) { return ToHandles(session.lookup.Descendants(x)); });
}

bool X11Desktop::IsWindow(HWND window) const
{
    return OnWindow(window, false, [](Session& session, Window x) { return session.lookup.Exists(x); });
}

bool X11Desktop::IsWindowVisible(HWND window) const
{
    return OnWindow(window, false, [](Session& session, Window x) { return session.lookup.IsVisible(x); });
}

bool X11Desktop::IsIconic(HWND window) const
{
    return OnWindow(window, false, [](Session& session, Window x) { return session.lookup.IsIconic(x); });
}

std::string X11Desktop::WindowTitle(HWND window) const
{
    return OnWindow(window, std::string{}, [](Session& session, Window x) { return session.lookup.Title(x); });
}

std::string X11Desktop::ClassName(HWND window) const
{
    return OnWindow(window, std::string{}, [](Session& session, Window x) { return session.lookup.ClassName(x); });
}

std::optional<RECT> X11Desktop::WindowRect(HWND window) const
{
    // Callers see one kind of failure: nullopt stands for an impossible handle as well as for a
    // window that is gone.
    return OnWindow(window, std::optional<RECT>{},
                    [](Session& session, Window x) { return session.lookup.OuterRect(x); });
}

std::optional<RECT> X11Desktop::ClientRect(HWND window) const
{
    return OnWindow(window, std::optional<RECT>{},
                    [](Session& session, Window x) { return session.lookup.ClientRect(x); });
}

HWND X11Desktop::Parent(HWND window) const
{
    return OnWindow(window, kNoWindow, [](Session& session, Window x) { return HWND{session.lookup.Parent(x)}; });
}

HWND X11Desktop::DesktopWindow() const
{
    return Locked([](Session& session) { return HWND{session.connection->Root()}; });
}

HWND X11Desktop::WindowFromPoint(POINT screenPoint) const
{
    return Locked([screenPoint](Session& session) { return HWND{session.lookup.WindowAt(screenPoint)}; });
}

HWND X11Desktop::ForegroundWindow() const
{
    return Locked([](Session& session) { return HWND{session.activation.ActiveWindow()}; });
}

bool X11Desktop::BringWindowToTop(HWND window)
{
    return OnWindow(window, false, [](Session& session, Window x) { return session.activation.Raise(x); });
}

bool X11Desktop::SetForegroundWindow(HWND window)
{
    return OnWindow(window, false,
                    [](Session& session, Window x) { return session.activation.Activate(x, kActivationTimeout); });
}

SIZE X11Desktop::ScreenSize() const
{
    return Locked([](Session& session) { return session.ScreenSize(); });
}

int X11Desktop::BitsPerPixel() const
{
    return Locked([](Session& session) {
        Display* display = session.connection->display();
        // The depth counts the bits that carry colour, not those stored, so a screen that keeps 32
        // bits per pixel commonly reports 24.
        return DefaultDepth(display, DefaultScreen(display));
    });
}

bool X11Desktop::Capture(const RECT& screenRect, Image& out) const
{
    // Capturing by reference works because Locked runs the query before it returns; out is filled
    // while the mutex is held.
    return Locked([&](Session& session) { return session.capture.Capture(screenRect, out); });
}

void X11Desktop::SendInput(const InputEvent& event)
{
    Locked([&event](Session& session) {
        if (const auto* mouse = std::get_if<MouseInput>(&event)) {
            session.input.Send(*mouse, session.ScreenSize());
        } else {
            // std::get throws when the event is not a KeyInput, so a further kind of event would
            // need a branch of its own.
            session.input.Send(std::get<KeyInput>(event));
        }
    });
}

bool X11Desktop::IsKeyDown(WORD virtualKey) const
{
    return Locked([virtualKey](Session& session) { return session.input.IsKeyDown(virtualKey); });
}

bool X11Desktop::ButtonsSwapped() const
{
    return Locked([](Session& session) { return session.input.ButtonsSwapped(); });
}

POINT X11Desktop::CursorPos() const
{
    return Locked([](Session& session) { return session.input.CursorPos(); });
}

X11DesktopOrStatus OpenX11Desktop(const SessionEnvironment& environment, CaptureMethod preferredCapture)
{
    // Has to come first: the display name is dereferenced below without a test, relying on a
    // missing one having been reported here.
    if (auto reason = MissingDisplayReason(environment)) {
        return *reason;
    }
    const std::string name = *environment.display;
    auto connection = XConnection::Open(name);
    if (!connection) {
        return "Cannot open the X display \"" + name + "\".";
    }
    // Tested before the desktop is built, because its constructor takes XTEST for granted.
    if (!HasXTest(connection->display())) {
        return "The X display \"" + name +
               "\" lacks the XTEST extension, which simulated mouse and keyboard input "
               "needs.";
    }
    // The type held by the variant tells the outcome: the pointer means an open desktop, a string
    // the reason for failure.
    return std::make_unique<X11Desktop>(std::move(connection), preferredCapture);
}

}  // namespace platform::x11
