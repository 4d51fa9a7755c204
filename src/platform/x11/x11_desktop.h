// The desktop of a real X server: its top-level windows, its screen pixels and simulated input
// (Xlib with the window-manager hints, MIT-SHM capture, XTEST input). This header keeps Xlib
// out of its users: its macros clash with Qt and GoogleTest.
//
// Thread rule: every call may come from the user-interface thread and the automatic-play
// worker; one mutex serialises all use of the one X connection. SetForegroundWindow may hold it
// for up to half a second while it waits for the window manager.
#pragma once

#include "platform/desktop.h"
#include "platform/x11/capture_method.h"
#include "platform/x11/session_check.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace platform::x11 {

class XConnection;

// Which optional features of the server this desktop can use now.
struct X11Capabilities {
    bool sharedMemoryCapture = false;  // MIT-SHM; else XGetImage
    bool windowManagerHints = false;   // an EWMH window manager runs; else the window tree and focus
};

class X11Desktop final : public Desktop {
public:
    // Takes an open connection whose server has the XTEST extension (see OpenX11Desktop).
    X11Desktop(std::unique_ptr<XConnection> connection, CaptureMethod preferredCapture);
    ~X11Desktop() override;

    X11Capabilities Capabilities() const;
    // How the last capture that read the screen got its pixels; nullopt before the first one.
    // MIT-SHM falls back to XGetImage when a segment of the size needed cannot be attached.
    std::optional<CaptureMethod> LastCaptureMethod() const;
    // One line for the user: the display, and what it lacks if anything.
    std::string StatusText() const;

    std::vector<HWND> TopLevelWindows() const override;
    std::vector<HWND> DescendantWindows(HWND window) const override;
    bool IsWindow(HWND window) const override;
    bool IsWindowVisible(HWND window) const override;
    bool IsIconic(HWND window) const override;
    std::string WindowTitle(HWND window) const override;
    std::string ClassName(HWND window) const override;
    std::optional<RECT> WindowRect(HWND window) const override;
    std::optional<RECT> ClientRect(HWND window) const override;
    HWND Parent(HWND window) const override;
    HWND DesktopWindow() const override;
    HWND WindowFromPoint(POINT screenPoint) const override;
    HWND ForegroundWindow() const override;
    bool BringWindowToTop(HWND window) override;
    bool SetForegroundWindow(HWND window) override;

    SIZE ScreenSize() const override;
    int BitsPerPixel() const override;
    bool Capture(const RECT& screenRect, Image& out) const override;

    void SendInput(const InputEvent& event) override;
    bool IsKeyDown(WORD virtualKey) const override;
    bool ButtonsSwapped() const override;
    POINT CursorPos() const override;

private:
    struct Session;  // the connection and the helpers that work over it

    // Runs `query` on the session under the mutex.
    template <typename Query>
    auto Locked(Query&& query) const;
    // Runs `query` on the session and the X window of the handle under the mutex; a handle that
    // cannot be an X window gives `whenNoWindow`.
    template <typename Result, typename Query>
    Result OnWindow(HWND window, Result whenNoWindow, Query&& query) const;

    mutable std::mutex mutex_;
    std::unique_ptr<Session> session_;
};

// Either an open desktop or why there is none, in words for the user.
using X11DesktopOrStatus = std::variant<std::unique_ptr<X11Desktop>, std::string>;

// Opens the X display that the environment names. Never ends the process: no DISPLAY, a Wayland
// session without X11, a display that cannot be opened or one without XTEST give a status text.
X11DesktopOrStatus OpenX11Desktop(const SessionEnvironment& environment = SessionEnvironment::FromProcess(),
                                  CaptureMethod preferredCapture = CaptureMethod::kSharedMemory);

}  // namespace platform::x11
