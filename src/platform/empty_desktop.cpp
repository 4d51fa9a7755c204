/*
 * Answers each query with a constant or from the window handle alone, so calls may come in any
 * order. The one handle it recognises is kDesktopHandle.
 */
#include "platform/empty_desktop.h"

namespace platform {

std::vector<HWND> EmptyDesktop::TopLevelWindows() const { return {}; }

std::vector<HWND> EmptyDesktop::DescendantWindows(HWND /*window*/) const { return {}; }

bool EmptyDesktop::IsWindow(HWND window) const { return window == kDesktopHandle; }

bool EmptyDesktop::IsWindowVisible(HWND window) const { return window == kDesktopHandle; }

bool EmptyDesktop::IsIconic(HWND /*window*/) const { return false; }

std::string EmptyDesktop::WindowTitle(HWND /*window*/) const { return {}; }

std::string EmptyDesktop::ClassName(HWND /*window*/) const { return {}; }

std::optional<RECT> EmptyDesktop::WindowRect(HWND window) const
{
    if (window != kDesktopHandle) return std::nullopt;
    const SIZE screen = ScreenSize();
    // All four edges are 0: the desktop has a rectangle, but an empty one.
    return RECT{0, 0, screen.cx, screen.cy};
}

// The desktop has no frame, so both rectangles are the same.
std::optional<RECT> EmptyDesktop::ClientRect(HWND window) const { return WindowRect(window); }

// The desktop has no parent and no other window exists, so a walk up the parents ends at once.
HWND EmptyDesktop::Parent(HWND /*window*/) const { return kNoWindow; }

HWND EmptyDesktop::DesktopWindow() const { return kDesktopHandle; }

HWND EmptyDesktop::WindowFromPoint(POINT /*screenPoint*/) const { return kDesktopHandle; }

// Unlike WindowFromPoint, this does not fall back to the desktop.
HWND EmptyDesktop::ForegroundWindow() const { return kNoWindow; }

bool EmptyDesktop::BringWindowToTop(HWND /*window*/) { return false; }

bool EmptyDesktop::SetForegroundWindow(HWND /*window*/) { return false; }

SIZE EmptyDesktop::ScreenSize() const { return SIZE{0, 0}; }

// One of the depths the interface allows, though there are no pixels.
int EmptyDesktop::BitsPerPixel() const { return 32; }

bool EmptyDesktop::Capture(const RECT& /*screenRect*/, Image& out) const
{
    // Clears any picture left in the caller's image from an earlier capture.
    out = Image{};
    return false;
}

void EmptyDesktop::SendInput(const InputEvent& /*event*/) {}

bool EmptyDesktop::IsKeyDown(WORD /*virtualKey*/) const { return false; }

bool EmptyDesktop::ButtonsSwapped() const { return false; }

POINT EmptyDesktop::CursorPos() const { return POINT{0, 0}; }

}  // namespace platform
