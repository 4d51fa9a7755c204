// A desktop with nothing on it: the program runs on it when no real desktop can be opened (no X
// display), so that its window still opens and can say why it finds no game.
//
// It has the desktop window and no other: no top-level window, no child. The screen is 0 x 0
// pixels, so every capture fails; input records are dropped; no key or button is ever down, the
// buttons are not swapped and the cursor stays at (0, 0).
//
// Thread rule: it holds no state; every call may be made from any thread.
#pragma once

#include "platform/desktop.h"

namespace platform {

class EmptyDesktop final : public Desktop {
public:
    std::vector<HWND> TopLevelWindows() const override;
    std::vector<HWND> DescendantWindows(HWND window) const override;
    // True only for the desktop window.
    bool IsWindow(HWND window) const override;
    bool IsWindowVisible(HWND window) const override;
    bool IsIconic(HWND window) const override;
    std::string WindowTitle(HWND window) const override;
    std::string ClassName(HWND window) const override;
    // The desktop window's rectangles are the empty screen's; nullopt for any other window.
    std::optional<RECT> WindowRect(HWND window) const override;
    std::optional<RECT> ClientRect(HWND window) const override;
    HWND Parent(HWND window) const override;
    HWND DesktopWindow() const override;
    // The desktop window, wherever the point is.
    HWND WindowFromPoint(POINT screenPoint) const override;
    HWND ForegroundWindow() const override;
    // False: there is no window to raise.
    bool BringWindowToTop(HWND window) override;
    bool SetForegroundWindow(HWND window) override;

    SIZE ScreenSize() const override;
    int BitsPerPixel() const override;
    // Always false, with `out` emptied: there are no pixels to read.
    bool Capture(const RECT& screenRect, Image& out) const override;

    // Drops the record.
    void SendInput(const InputEvent& event) override;
    bool IsKeyDown(WORD virtualKey) const override;
    bool ButtonsSwapped() const override;
    POINT CursorPos() const override;

private:
    static constexpr HWND kDesktopHandle = 1;
};

}  // namespace platform
