// The desktop the program sees and drives: top-level windows, screen pixels and simulated input.
// X11Desktop (x11/) drives a real X server; EmptyDesktop has no windows, for a program that could
// open no real desktop; SimDesktop (sim/, test support) keeps a desktop in memory.
//
// Window-relative and screen positions are physical pixels. Rectangles exclude their right and
// bottom edges. Window handles are the backend's own ids; 0 (kNoWindow) is no window.
// Thread rule: every call may be made from the user-interface thread and the automatic-play
// worker; backends serialise internally.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/image.h"
#include "platform/win_types.h"

namespace platform {

// Mouse event flags, as one input record carries them.
constexpr DWORD MOUSEEVENTF_MOVE = 0x0001;
constexpr DWORD MOUSEEVENTF_LEFTDOWN = 0x0002;
constexpr DWORD MOUSEEVENTF_LEFTUP = 0x0004;
constexpr DWORD MOUSEEVENTF_RIGHTDOWN = 0x0008;
constexpr DWORD MOUSEEVENTF_RIGHTUP = 0x0010;
constexpr DWORD MOUSEEVENTF_MIDDLEDOWN = 0x0020;
constexpr DWORD MOUSEEVENTF_MIDDLEUP = 0x0040;
constexpr DWORD MOUSEEVENTF_ABSOLUTE = 0x8000;

// Virtual key codes the program sends or polls.
constexpr WORD VK_LBUTTON = 0x01;
constexpr WORD VK_RBUTTON = 0x02;
constexpr WORD VK_MBUTTON = 0x04;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_0 = 0x30;

// One mouse record. A move with MOUSEEVENTF_ABSOLUTE carries dx, dy in 0..65535 over the primary
// screen's width - 1 and height - 1; button records carry no position and act at the cursor.
struct MouseInput {
    int dx = 0;
    int dy = 0;
    DWORD flags = 0;
    friend bool operator==(const MouseInput&, const MouseInput&) = default;
};

// One keyboard record: a key pressed (keyUp false) or released.
struct KeyInput {
    WORD virtualKey = 0;
    bool keyUp = false;
    friend bool operator==(const KeyInput&, const KeyInput&) = default;
};

using InputEvent = std::variant<MouseInput, KeyInput>;

// Readable forms for test failure messages: "mouse(412, 633, 0x8001)", "key(0x11 down)".
std::ostream& operator<<(std::ostream& out, const MouseInput& input);
std::ostream& operator<<(std::ostream& out, const KeyInput& input);

class Desktop {
public:
    virtual ~Desktop() = default;

    // --- Windows ---
    // Top-level windows in Z order, top-most first.
    virtual std::vector<HWND> TopLevelWindows() const = 0;
    // Every descendant of the window (children, their children, ...), parents before children.
    virtual std::vector<HWND> DescendantWindows(HWND window) const = 0;
    virtual bool IsWindow(HWND window) const = 0;
    virtual bool IsWindowVisible(HWND window) const = 0;
    virtual bool IsIconic(HWND window) const = 0;
    virtual std::string WindowTitle(HWND window) const = 0;
    virtual std::string ClassName(HWND window) const = 0;
    // Outer rectangle, frame included, in screen coordinates; nullopt when the window is gone.
    virtual std::optional<RECT> WindowRect(HWND window) const = 0;
    // Client area in screen coordinates; nullopt when the window is gone.
    virtual std::optional<RECT> ClientRect(HWND window) const = 0;
    // The parent window, or DesktopWindow() for a top-level window, or 0 for the desktop or a gone window.
    virtual HWND Parent(HWND window) const = 0;
    virtual HWND DesktopWindow() const = 0;
    // The deepest visible window at the screen point (the desktop when no other window is there).
    virtual HWND WindowFromPoint(POINT screenPoint) const = 0;
    virtual HWND ForegroundWindow() const = 0;
    // Neither of these restores a minimised window: it stays minimised.
    virtual bool BringWindowToTop(HWND window) = 0;
    virtual bool SetForegroundWindow(HWND window) = 0;

    // --- Screen ---
    // Size of the primary screen in pixels.
    virtual SIZE ScreenSize() const = 0;
    // Colour depth of the display in bits per pixel (8, 16, 24 or 32).
    virtual int BitsPerPixel() const = 0;
    // What the screen shows in the rectangle (covering windows included) as a top-down 32-bit
    // image of the rectangle's size; pixels outside the screen are black. False (and `out`
    // emptied) for an empty rectangle or when the pixels cannot be read.
    virtual bool Capture(const RECT& screenRect, Image& out) const = 0;

    // --- Input ---
    // Sends one input record, as the system's input queue takes it.
    virtual void SendInput(const InputEvent& event) = 0;
    // Whether the key or physical mouse button (VK_LBUTTON = physical left) is down now.
    virtual bool IsKeyDown(WORD virtualKey) const = 0;
    // True while the user has swapped the primary and secondary mouse buttons.
    virtual bool ButtonsSwapped() const = 0;
    virtual POINT CursorPos() const = 0;
};

}  // namespace platform
