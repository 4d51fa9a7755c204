/*
 * Acts as an ordinary X program for the tests: it creates windows with chosen properties, reads
 * back what the server and the window manager made of them, and waits for changes. Most waiting
 * goes through WaitUntil, which retries a condition while it keeps the connection's events
 * flowing. CreateWindow returns a mapped window only after waiting for it to settle, and the
 * destructor clears the screen for the next test. The pointer mapping helper works on a display
 * passed to it and restores the old mapping when it ends.
 */
#include "test_client.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <gtest/gtest.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace platform::x11::testing {
namespace {

// Upper limit for one sleep in WaitUntil. Some conditions depend on changes that send this
// connection no event, such as a file's text, so they must be retried without a wake-up.
constexpr std::chrono::milliseconds kRecheckInterval{10};

// Gives an empty list for a property that is absent, has no items or is of another type, so
// callers can treat empty as not set.
std::vector<unsigned long> ReadLongs(Display* display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actualType, &format, &count, &after,
                           &data) != Success ||
        data == nullptr) {
        return {};
    }
    std::vector<unsigned long> values;
    // Xlib hands out 32-bit items as longs. Items of 8 or 16 bits are packed tighter, and reading
    // them as longs would run past the buffer.
    if (format == 32) {
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    XFree(data);
    return values;
}

}  // namespace

bool HarnessRunsWindowManager()
{
    const char* wm = std::getenv("EUCHRE_TEST_WM");
    return wm != nullptr && std::string(wm) == "openbox";
}

// 24 when the variable is unset; text that is not a number gives 0.
int HarnessScreenDepth()
{
    const char* depth = std::getenv("EUCHRE_TEST_DEPTH");
    return depth == nullptr ? 24 : std::atoi(depth);
}

TestClient::TestClient() : connection_(XConnection::Open(""))
{
    // The other methods use the connection without checking it, so a client without one must not
    // come into being.
    if (!connection_) {
        ADD_FAILURE() << "the tests need an X display: run them through run_under_xvfb.sh";
        std::abort();
    }
}

// Child windows go with their parents. A manager removes its frames in its own time, so the wait
// keeps them from covering the next test's windows.
TestClient::~TestClient()
{
    for (const Window window : topLevelWindows_) {
        XDestroyWindow(display(), window);
    }
    XSync(display(), False);
    EXPECT_TRUE(WaitUntil([this] { return !AnyRootChildViewable(); })) << "windows left on the screen";
}

bool TestClient::AnyRootChildViewable() const
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display(), Root(), &root, &parent, &children, &count);
    bool viewable = false;
    for (unsigned int i = 0; i < count && !viewable; ++i) {
        // A window can vanish between the tree query and this call, which then returns zero, and
        // the window counts as not viewable.
        XWindowAttributes attributes{};
        // The manager's own helper windows are override-redirect.
        viewable = XGetWindowAttributes(display(), children[i], &attributes) && attributes.map_state == IsViewable &&
                   !attributes.override_redirect;
    }
    XFree(children);
    return viewable;
}

// A StandInWindowManager counts as well, since it sets the same root property.
bool TestClient::WindowManagerRunning() const
{
    return !ReadLongs(display(), Root(), Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW).empty();
}

Atom TestClient::Intern(const char* name) const { return XInternAtom(display(), name, False); }

// X colour channels have 16 bits, and 257 spreads a byte over the full range: 0xFF becomes 0xFFFF
// and 0x12 becomes 0x1212. The server picks the nearest colour the screen can show, so at 16 bits
// the pixel may differ slightly from the colour asked for.
unsigned long TestClient::PixelOf(std::uint32_t colour) const
{
    XColor exact{};
    exact.red = static_cast<unsigned short>(((colour >> 16) & 0xFF) * 257);
    exact.green = static_cast<unsigned short>(((colour >> 8) & 0xFF) * 257);
    exact.blue = static_cast<unsigned short>((colour & 0xFF) * 257);
    XAllocColor(display(), DefaultColormap(display(), DefaultScreen(display())), &exact);
    return exact.pixel;
}

// All properties are set before the window is mapped, because a manager reads them when it takes
// the window on.
Window TestClient::CreateWindow(const NewWindow& wanted)
{
    Display* d = display();
    XSetWindowAttributes attributes{};
    attributes.background_pixel = PixelOf(wanted.colour);
    attributes.override_redirect = wanted.overrideRedirect ? True : False;
    attributes.event_mask = ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask | StructureNotifyMask |
                            PropertyChangeMask | FocusChangeMask;
    const Window window =
        XCreateWindow(d, Root(), wanted.rect.left, wanted.rect.top, static_cast<unsigned int>(wanted.rect.Width()),
                      static_cast<unsigned int>(wanted.rect.Height()), 0, CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel | CWOverrideRedirect | CWEventMask, &attributes);
    // Recorded at once, so the destructor removes the window even when a later step fails.
    topLevelWindows_.push_back(window);
    // Ask the window manager for exactly this place.
    XSizeHints hints{};
    hints.flags = USPosition | USSize | PPosition | PSize;
    hints.x = wanted.rect.left;
    hints.y = wanted.rect.top;
    hints.width = wanted.rect.Width();
    hints.height = wanted.rect.Height();
    XSetWMNormalHints(d, window, &hints);
    // The two names are independent, so a test can give a window either, both or neither. An empty
    // UTF-8 title leaves its property absent, while a Latin-1 name that is present but empty still
    // sets one.
    if (!wanted.utf8Title.empty()) {
        XChangeProperty(d, window, Intern("_NET_WM_NAME"), Intern("UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(wanted.utf8Title.data()),
                        static_cast<int>(wanted.utf8Title.size()));
    }
    if (wanted.latin1Name) {
        XChangeProperty(d, window, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(wanted.latin1Name->data()),
                        static_cast<int>(wanted.latin1Name->size()));
    }
    if (!wanted.className.empty()) {
        // WM_CLASS holds two strings, instance and class, each ended by a zero byte. Class "Foo"
        // gives 11 + 1 + 3 + 1 = 16 bytes, and size() counts the zeros.
        const std::string wmClass = std::string("euchre-test") + '\0' + wanted.className + '\0';
        XChangeProperty(d, window, XA_WM_CLASS, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(wmClass.data()), static_cast<int>(wmClass.size()));
    }
    if (!wanted.windowTypes.empty()) {
        SetAtomListProperty(window, "_NET_WM_WINDOW_TYPE", wanted.windowTypes);
    }
    if (!wanted.gtkFrameExtents.empty()) {
        SetLongProperty(window, "_GTK_FRAME_EXTENTS", XA_CARDINAL, wanted.gtkFrameExtents);
    }
    if (!wanted.decorated) {
        // Flags (decorations given), functions, decorations (none), input mode, status.
        constexpr long kDecorationsGiven = 2;
        SetLongProperty(window, "_MOTIF_WM_HINTS", Intern("_MOTIF_WM_HINTS"), {kDecorationsGiven, 0, 0, 0, 0});
    }
    if (wanted.map) {
        XMapWindow(d, window);
        const bool ready = WaitUntil([&] {
            XWindowAttributes state{};
            if (!XGetWindowAttributes(d, window, &state) || state.map_state != IsViewable) {
                return false;
            }
            // Without a manager, or when the window bypasses it, being viewable is all there is to
            // wait for.
            if (wanted.overrideRedirect || !WindowManagerRunning()) {
                return true;
            }
            // The manager focuses a new normal window; let that happen before the test goes on.
            const bool normal = wanted.windowTypes.empty() || wanted.windowTypes.back() == "_NET_WM_WINDOW_TYPE_NORMAL";
            // A window with no listed type, or with the normal type last, must also become active.
            // For other types focus is not awaited, as the manager may not give it.
            return IsManagedAndListed(window) && (!normal || IsActive(window));
        });
        EXPECT_TRUE(ready) << "window " << wanted.utf8Title << " did not come up";
    }
    XSync(d, False);
    return window;
}

bool TestClient::IsActive(Window window) const
{
    const auto active = ReadLongs(display(), Root(), Intern("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    return !active.empty() && active.front() == window;
}

// Needs all three signs, because a manager sets them one after another: its state on the window,
// the frame extents and the entry in the root's stacking list.
bool TestClient::IsManagedAndListed(Window window) const
{
    const auto listed = ReadLongs(display(), Root(), Intern("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    return !ReadLongs(display(), window, Intern("WM_STATE"), Intern("WM_STATE")).empty() &&
           !FrameExtents(window).empty() && std::find(listed.begin(), listed.end(), window) != listed.end();
}

// The child is not recorded in topLevelWindows_, since the server destroys it together with its
// parent.
Window TestClient::CreateChild(Window parent, RECT rect, std::uint32_t colour)
{
    const Window child =
        XCreateSimpleWindow(display(), parent, rect.left, rect.top, static_cast<unsigned int>(rect.Width()),
                            static_cast<unsigned int>(rect.Height()), 0, 0, PixelOf(colour));
    XSelectInput(display(), child, ButtonPressMask | ButtonReleaseMask);
    XMapWindow(display(), child);
    XSync(display(), False);
    return child;
}

void TestClient::Destroy(Window window)
{
    // Forgotten first, or the destructor would destroy the same window a second time and cause a
    // protocol error.
    std::erase(topLevelWindows_, window);
    XDestroyWindow(display(), window);
    XSync(display(), False);
}

bool TestClient::WaitForEvent(Window window, int type, XEvent* event, std::chrono::milliseconds timeout)
{
    // A match is removed from the queue and stored in the caller's event; events of other windows
    // and types stay queued for later calls.
    return WaitUntil([&] { return XCheckTypedWindowEvent(display(), window, type, event) == True; }, timeout);
}

// The condition is tried before the clock is read, so it runs at least once even with a zero
// timeout, and once more after the last sleep. With 25 ms and nothing arriving, the sleeps are
// about 10, 10 and 5 ms.
bool TestClient::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        // poll works on the socket behind Xlib's back, so buffered requests must be sent first or
        // the awaited change might never be asked for.
        XFlush(display());
        pollfd connection{ConnectionNumber(display()), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min(left, kRecheckInterval).count()));
        // Moves what arrived into Xlib's queue without blocking. Left unread, it would make every
        // further poll return at once and turn the loop into a busy one.
        XEventsQueued(display(), QueuedAfterReading);
    }
    return true;
}

void TestClient::SetAtomListProperty(Window window, const char* property, const std::vector<std::string>& atoms)
{
    // Collected as longs because the property is written with format 32.
    std::vector<long> values;
    for (const std::string& name : atoms) {
        values.push_back(static_cast<long>(Intern(name.c_str())));
    }
    SetLongProperty(window, property, XA_ATOM, values);
}

void TestClient::SetLongProperty(Window window, const char* property, Atom type, const std::vector<long>& values)
{
    XChangeProperty(display(), window, Intern(property), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
    XSync(display(), False);
}

RECT TestClient::InsideRect(Window window) const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display(), window, &attributes);
    int x = 0;
    int y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, which may be a manager's frame, so
    // the inner corner is translated to root coordinates.
    XTranslateCoordinates(display(), window, Root(), 0, 0, &x, &y, &child);
    return RECT{x, y, x + attributes.width, y + attributes.height};
}

// Climbs from the window to the ancestor directly below the root, which is the manager's frame, or
// the window itself when it has none. That ancestor's position is already in root coordinates.
RECT TestClient::FrameRect(Window window) const
{
    Window current = window;
    for (;;) {
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display(), current, &root, &parent, &children, &count);
        XFree(children);
        if (parent == root || parent == None) {
            break;
        }
        current = parent;
    }
    XWindowAttributes attributes{};
    XGetWindowAttributes(display(), current, &attributes);
    const int border = attributes.border_width;
    // Width and height leave out the border, which lies on both sides: 800 wide with a border of 1
    // covers 802 pixels.
    return RECT{attributes.x, attributes.y, attributes.x + attributes.width + 2 * border,
                attributes.y + attributes.height + 2 * border};
}

// The order is left, right, top, bottom. Empty until a manager has set the property.
std::vector<long> TestClient::FrameExtents(Window window) const
{
    const auto values = ReadLongs(display(), window, Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    return std::vector<long>(values.begin(), values.end());
}

ScopedPointerMapping::ScopedPointerMapping(Display* display, const std::vector<unsigned char>& leadingButtons)
    : display_(display), previous_(256)
{
    // Starts with room for 256 entries and shrinks to the number of buttons the server reports,
    // since a new mapping must have exactly that length.
    previous_.resize(
        static_cast<std::size_t>(XGetPointerMapping(display_, previous_.data(), static_cast<int>(previous_.size()))));
    std::vector<unsigned char> wanted = previous_;
    // Replaces only the first entries: {3, 2, 1} over {1, 2, 3, 4, 5} gives {3, 2, 1, 4, 5}. The
    // list must not be longer than the mapping, and should reorder the entries it covers, because
    // the server refuses a button number that appears twice.
    std::copy(leadingButtons.begin(), leadingButtons.end(), wanted.begin());
    Apply(wanted);
}

// The display is not owned here, so its connection must still be open at this point.
ScopedPointerMapping::~ScopedPointerMapping() { Apply(previous_); }

void ScopedPointerMapping::Apply(std::vector<unsigned char> mapping) const
{
    // The server refuses while a button that changes is held; the tests hold none for long.
    const auto deadline = std::chrono::steady_clock::now() + kWaitTimeout;
    while (XSetPointerMapping(display_, mapping.data(), static_cast<int>(mapping.size())) == MappingBusy &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XSync(display_, False);
}

// Waits for the shell to finish; true only for exit status 0.
bool RunCommand(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace platform::x11::testing
