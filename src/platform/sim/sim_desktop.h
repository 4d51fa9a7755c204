// An in-memory desktop for tests: windows with painters and input handlers, a composed screen,
// a cursor, physical button and key state, and a log of every input record sent.
//
// Coordinates: a top-level window's rectangle is in screen coordinates; a child window's rectangle
// is relative to its parent's client-area origin (as a child is created), and every query answers
// in screen coordinates. Moving a parent moves its children with it.
//
// Thread rule: every member may be called from any thread; one mutex guards all state. Painters
// and input handlers are always called with that mutex released, so they may call back into the
// desktop (query windows, move them, even send input). Input handlers run on the thread that
// called SendInput, after the record has been logged and applied; two threads sending at once
// may see their handler calls interleave.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/win_types.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A mouse button as the window sees it: logical, after the swapped-buttons setting is applied
// (with swapped buttons a physical right press reaches the window as Left).
enum class SimMouseButton { Left, Right, Middle };

// A button press or release delivered to the window under the cursor.
struct SimMouseButtonEvent {
    SimMouseButton button = SimMouseButton::Left;
    bool down = true;
    POINT windowPoint;  // relative to the window's outer top-left corner
    friend bool operator==(const SimMouseButtonEvent&, const SimMouseButtonEvent&) = default;
};

// What a window's input handler receives: button events at the cursor, and key events while it
// is the foreground window (always a top-level window).
using SimWindowInput = std::variant<SimMouseButtonEvent, KeyInput>;

// Paints a window's pixels into `canvas`, an image of the window's outer size that arrives
// filled with the window's background colour. Called at every capture that shows the window.
using SimPainter = std::function<void(Image& canvas)>;
using SimInputHandler = std::function<void(const SimWindowInput& input)>;
// Called at the start of every capture with the rectangle asked for, on the capturing thread.
using SimCaptureHook = std::function<void(const RECT& screenRect)>;

// Everything a new window starts with.
struct SimWindowParams {
    std::string title;
    std::string className;
    RECT rect;          // outer rectangle (see the coordinate rule above)
    RECT clientInsets;  // frame thickness: left, top, right, bottom
    bool visible = true;
    bool minimized = false;
    COLORREF background = RGB(255, 255, 255);  // fills the canvas before the painter runs
    SimPainter painter;                        // may be empty: the window shows its background;
                                               // must keep the canvas's size, else it shows nothing
    // A fixed picture of the window's outer size, shown instead of what the background and the
    // painter give; a capture then copies only the part of it that it shows. A picture of
    // another size shows nothing.
    std::shared_ptr<const Image> picture;
    SimInputHandler inputHandler;  // may be empty: clicks go on to the nearest ancestor
                                   // with a handler, keys are dropped
};

class SimDesktop final : public Desktop {
public:
    static constexpr SIZE kDefaultScreenSize{1920, 1080};
    static constexpr int kDefaultBitsPerPixel = 32;
    static constexpr COLORREF kDefaultBackground = RGB(0, 96, 128);

    SimDesktop();
    SimDesktop(const SimDesktop&) = delete;
    SimDesktop& operator=(const SimDesktop&) = delete;

    // --- Building the scene ---
    // A new top-level window, placed on top of the Z order. Never returns kNoWindow.
    HWND AddWindow(SimWindowParams params);
    // A new child of `parent` (a top-level or child window), on top of its siblings;
    // kNoWindow when the parent is gone.
    HWND AddChildWindow(HWND parent, SimWindowParams params);
    // Destroys the window and all its descendants; false when it was already gone.
    // Whenever the foreground window is destroyed, hidden or minimised, the top-most visible, not
    // minimised top-level window becomes the foreground window (none when there is none). There
    // is no foreground window until a test sets one or a click makes one.
    bool DestroyWindow(HWND window);
    // Setters answer false when the window is gone. `rect` follows the coordinate rule above.
    bool MoveWindow(HWND window, const RECT& rect);
    bool SetClientInsets(HWND window, const RECT& insets);
    bool ShowWindow(HWND window, bool visible);
    bool SetMinimized(HWND window, bool minimized);
    bool SetTitle(HWND window, std::string title);
    bool SetClassName(HWND window, std::string className);
    bool SetBackground(HWND window, COLORREF background);
    bool SetPainter(HWND window, SimPainter painter);
    bool SetInputHandler(HWND window, SimInputHandler handler);

    // --- Screen and user settings ---
    void SetScreenSize(SIZE size);
    void SetBitsPerPixel(int bitsPerPixel);
    void SetDesktopColor(COLORREF color);
    // Makes every following Capture fail (as when the display cannot be read) until cleared.
    void SetCaptureFails(bool fails);
    // Runs hook at the start of every following Capture (an empty hook ends that), with the
    // desktop's mutex released: a test may hold one capture there while other threads go on.
    void SetCaptureHook(SimCaptureHook hook);
    void SetButtonsSwapped(bool swapped);
    // Puts the cursor at the point, clamped to the screen. Logs nothing.
    void SetCursorPos(POINT screenPoint);
    // Holds or releases a physical key or mouse button as the user would (VK_LBUTTON is the
    // physical left button). Logs nothing and delivers nothing.
    void SetKeyDown(WORD virtualKey, bool down);

    // --- The input log ---
    // Every record passed to SendInput, in order, one per call.
    std::vector<InputEvent> InputLog() const;
    void ClearInputLog();

    // --- Desktop ---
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
    // As User32's: the deepest visible, not minimised window at the point, searching top-level
    // windows top-most first and then their children top-most first; a child shows only inside
    // its parent's client area. The desktop window when no other window is there.
    HWND WindowFromPoint(POINT screenPoint) const override;
    HWND ForegroundWindow() const override;
    // Raises the window's top-level window to the top of the Z order (a child also goes on top
    // of its siblings). Does not change the foreground window. False when the window is gone.
    bool BringWindowToTop(HWND window) override;
    // Makes the window's top-level window the foreground window and raises it. False when gone.
    bool SetForegroundWindow(HWND window) override;

    SIZE ScreenSize() const override;
    int BitsPerPixel() const override;
    // Composes the desktop colour, then the visible, not minimised top-level windows from the
    // bottom of the Z order to the top, each followed by its children (clipped to the parent's
    // client area); black outside the screen. Pixels are full colour whatever the depth setting.
    // False for an empty rectangle, one of more than 2^26 pixels, or while SetCaptureFails holds.
    bool Capture(const RECT& screenRect, Image& out) const override;

    // Logs the record, then applies it. A move with MOUSEEVENTF_ABSOLUTE puts the cursor at the
    // pixel whose scaled position trunc(65535.0 / (size - 1) * pixel) is the largest not above
    // the record's value (the exact inverse of the scaling); a move without it moves the cursor by
    // (dx, dy) pixels; the cursor stays on the screen. Then the button flags in the order left
    // down, left up, right down, right up, middle down, middle up: each sets the physical button
    // state and goes to the window under the cursor (the deepest window there with an input
    // handler, its point relative to that window); a press also makes that window's top-level
    // window the foreground window and raises it. A key record sets the key state and goes to
    // the foreground window.
    void SendInput(const InputEvent& event) override;
    bool IsKeyDown(WORD virtualKey) const override;
    bool ButtonsSwapped() const override;
    POINT CursorPos() const override;

private:
    static constexpr HWND kDesktopHandle = 1;

    struct Window {
        SimWindowParams params;
        HWND parent = kNoWindow;     // kNoWindow for a top-level window
        std::vector<HWND> children;  // top-most first
    };
    struct PaintJob {
        RECT screenRect;
        RECT clip;  // screen area the window may paint into
        COLORREF background;
        SimPainter painter;
        std::shared_ptr<const Image> picture;
    };
    struct Delivery {
        SimInputHandler handler;
        SimWindowInput input;
    };

    // Lock, find the window and apply `change` to its parameters; false when it is gone.
    template <typename Change>
    bool Modify(HWND window, Change change);
    // Lock and answer one of the rectangle helpers below for the window (or the desktop).
    std::optional<RECT> RectOf(HWND window, RECT (SimDesktop::*rectOf)(const Window&) const) const;

    // Every helper below expects mutex_ to be held by its caller.
    const Window* Find(HWND window) const;
    Window* Find(HWND window);
    RECT ScreenRectOf(const Window& window) const;
    RECT ClientScreenRectOf(const Window& window) const;
    bool IsShown(const Window& window) const;
    HWND TopLevelOf(HWND window) const;
    // True when the window exists and its top-level window is not minimised.
    bool IsRestoredWindow(HWND window) const;
    HWND DeepestAt(HWND window, POINT screenPoint) const;
    HWND WindowAt(POINT screenPoint) const;
    void Raise(HWND window);
    void CollectDescendants(HWND window, std::vector<HWND>& out) const;
    void CollectPaintJobs(HWND window, const RECT& clip, std::vector<PaintJob>& out) const;
    // A canvas from the pool of painted canvases (an empty image when the pool is empty), and its
    // return: windows painted at every capture reuse their memory. Both take the lock.
    Image TakeCanvas() const;
    void ReturnCanvas(Image canvas) const;
    void PickNewForeground();
    void SetKeyState(WORD virtualKey, bool down);
    void MoveCursor(const MouseInput& input);
    void ApplyButton(SimMouseButton physical, bool down, std::vector<Delivery>& deliveries);

    mutable std::mutex mutex_;
    std::map<HWND, Window> windows_;
    std::vector<HWND> zOrder_;  // top-level windows, top-most first
    HWND nextHandle_;
    HWND foreground_ = kNoWindow;
    SIZE screenSize_ = kDefaultScreenSize;
    int bitsPerPixel_ = kDefaultBitsPerPixel;
    COLORREF desktopColor_ = kDefaultBackground;
    bool captureFails_ = false;
    SimCaptureHook captureHook_;
    bool buttonsSwapped_ = false;
    POINT cursor_;
    std::set<WORD> keysDown_;
    std::vector<InputEvent> inputLog_;
    mutable std::vector<Image> canvasPool_;
};

}  // namespace platform
