// The person at the screen, as an end-to-end test plays them: sees the top-level windows by their
// titles and looks at the screen (captures), on the display the harness started. Their hand on
// the mouse is user_mouse.h.
// Thread rule: one thread owns the object.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"
#include "platform/x11/x11_desktop.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace e2e {

// Polls the condition every few milliseconds until it holds or the timeout has passed; true when
// it held.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

class ScreenUser {
public:
    // Opens the display that DISPLAY names; Status() says why when it could not.
    ScreenUser();

    bool Opened() const { return m_desktop != nullptr; }
    const std::string& Status() const { return m_status; }

    // The first visible top-level window whose title holds the text, once one is there (bounded).
    std::optional<HWND> AwaitWindow(const std::string& titlePart, std::chrono::milliseconds timeout);
    // The window's outer rectangle on the screen, frame included; empty when it has gone.
    std::optional<RECT> WindowRect(HWND window) const;
    // What the screen shows over the window's outer rectangle; empty when it cannot be taken.
    platform::Image CaptureWindow(HWND window, RECT& where) const;
    // The desktop as the person sees it, for what the questions above do not ask (the window at
    // a point, a window's client area or state, the screen's size). Only while Opened().
    const platform::Desktop& Desktop() const { return *m_desktop; }

private:
    std::unique_ptr<platform::x11::X11Desktop> m_desktop;
    std::string m_status;
};

}  // namespace e2e
