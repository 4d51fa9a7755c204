// The tests' own X client: windows made over a connection of their own, as another program
// would make them, and bounded waits for what the server or the window manager does.
//
// Its connection drops its own protocol errors (windows that the window manager destroys while
// the tests look at them give errors that only mean "gone"). It leaves Xlib's process-wide error
// handler alone: an error of the desktop under test that reached it would end the test program.
#pragma once

#include "platform/win_types.h"
#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::x11::testing {

constexpr std::chrono::milliseconds kWaitTimeout{5000};

// What the harness started: "openbox" or "none".
bool HarnessRunsWindowManager();
// The screen depth the harness gave Xvfb (24 unless it says otherwise).
int HarnessScreenDepth();

struct NewWindow {
    std::string utf8Title{};                  // _NET_WM_NAME; empty: not set
    std::optional<std::string> latin1Name{};  // WM_NAME as STRING; nullopt: not set
    std::string className = "EuchreTest";     // the class part of WM_CLASS; empty: no WM_CLASS
    RECT rect{100, 100, 420, 340};            // wanted position and size of the window itself
    std::uint32_t colour = 0x00FF00;          // background, 0x00RRGGBB
    bool overrideRedirect = false;
    std::vector<std::string> windowTypes{};  // _NET_WM_WINDOW_TYPE atoms by name; empty: not set
    // _GTK_FRAME_EXTENTS (left, right, top, bottom) of a window that draws its own frame inside
    // invisible margins; empty: not set.
    std::vector<long> gtkFrameExtents{};
    bool decorated = true;  // false: asks the window manager for no frame (_MOTIF_WM_HINTS)
    bool map = true;
};

class TestClient {
public:
    TestClient();
    // Destroys its windows and waits until the window manager has taken their frames away, so
    // that the next test starts on an empty screen.
    ~TestClient();
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    Display* display() const { return connection_->display(); }
    Window Root() const { return connection_->Root(); }
    bool WindowManagerRunning() const;

    // A top-level window that takes button, key, structure and property events. When it is
    // mapped, returns once it is viewable and, under a window manager, managed and listed.
    Window CreateWindow(const NewWindow& wanted);
    // A child window at a position inside its parent.
    Window CreateChild(Window parent, RECT rect, std::uint32_t colour);
    void Destroy(Window window);

    // Waits for an event of the type on the window (bounded); false after the timeout.
    bool WaitForEvent(Window window, int type, XEvent* event, std::chrono::milliseconds timeout = kWaitTimeout);
    // Checks the condition whenever the server sends something, and at least every 10 ms.
    bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kWaitTimeout);

    Atom Intern(const char* name) const;
    void SetAtomListProperty(Window window, const char* property, const std::vector<std::string>& atoms);
    void SetLongProperty(Window window, const char* property, Atom type, const std::vector<long>& values);

    // The area inside the window's border, in root coordinates.
    RECT InsideRect(Window window) const;
    // The child of the root that holds the window (its frame under a reparenting manager),
    // border included, in root coordinates.
    RECT FrameRect(Window window) const;
    // _NET_FRAME_EXTENTS (left, right, top, bottom); empty when not set.
    std::vector<long> FrameExtents(Window window) const;
    unsigned long PixelOf(std::uint32_t colour) const;

private:
    bool IsManagedAndListed(Window window) const;
    bool IsActive(Window window) const;
    bool AnyRootChildViewable() const;

    std::unique_ptr<XConnection> connection_;
    std::vector<Window> topLevelWindows_;
};

// Puts the first entries of a pointer mapping in place for its life, then restores the old one.
class ScopedPointerMapping {
public:
    ScopedPointerMapping(Display* display, const std::vector<unsigned char>& leadingButtons);
    ~ScopedPointerMapping();
    ScopedPointerMapping(const ScopedPointerMapping&) = delete;
    ScopedPointerMapping& operator=(const ScopedPointerMapping&) = delete;

private:
    void Apply(std::vector<unsigned char> mapping) const;

    Display* display_;
    std::vector<unsigned char> previous_;
};

// Runs a shell command with this process's DISPLAY; true when it exits with 0.
bool RunCommand(const std::string& command);

}  // namespace platform::x11::testing
