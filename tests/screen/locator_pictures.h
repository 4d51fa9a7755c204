// Pictures and scenes for the tests and benchmarks of the game-window finder and the table
// locator: the four anchor pictures drawn from their descriptions, table pages that show them,
// and a desktop that records its captures. Free of any test framework, so that benchmarks use
// them too.
#pragma once

#include "platform/desktop.h"
#include "platform/image.h"
#include "platform/sim/sim_desktop.h"
#include "platform/win_types.h"
#include "screen/locator_anchors.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace locator_test {

// The anchor pictures: table corner (157), button edges (158, 159), help badge (160).
platform::Image TableCornerPicture();
platform::Image ButtonEdgePicture();
platform::Image ButtonEdgeAltPicture();
platform::Image HelpBadgePicture();

// Loads the four pictures above by their ids; any other id gives an empty picture.
screen::PictureLoader AnchorLoader();

// The centre of a picture placed with its top-left corner there, as the template search reports it.
POINT CentreOf(const platform::Image& picture, POINT topLeft);

// How far each colour channel is moved.
struct ChannelShift {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The picture with every pixel's channels moved by the shift towards the middle of their range
// (down from 128 up, up below it), so that each channel differs from the original by exactly that.
platform::Image Shifted(const platform::Image& picture, ChannelShift shift);

// The pieces of a box's button beside an edge hit (the edge picture's centre) at `hit`.
struct ButtonParts {
    int labelPixels = 90;  // near-black pixels in the label area
    COLORREF labelColor = RGB(33, 33, 33);
    int orangeBelow = 22;  // orange pixels of the edge under the hit
    int orangeAbove = 0;   // orange pixels of the edge over the hit
    COLORREF orangeColor = RGB(255, 150, 0);
};

// A window's page as a list of drawing steps, painted onto a white canvas.
class TablePage {
public:
    TablePage& Stamp(const platform::Image& picture, POINT topLeft);
    TablePage& Fill(RECT rect, COLORREF color);
    // Draws `count` pixels of the colour in rows of up to `rowLength`, from the top-left corner.
    TablePage& Pixels(POINT topLeft, int count, int rowLength, COLORREF color);
    // A button edge picture (by id, or the picture itself) with its top-left corner there and the
    // given parts; the edge's hit.
    POINT Button(int edgePicture, POINT edgeTopLeft, const ButtonParts& parts = {});
    POINT Button(const platform::Image& edgePicture, POINT edgeTopLeft, const ButtonParts& parts = {});

    void Paint(platform::Image& canvas) const;
    platform::SimPainter Painter() const;

private:
    std::vector<std::function<void(platform::Image&)>> m_steps;
};

// A desktop that forwards to a simulated one, counts its captures and can refuse the rectangle
// of one window (as when a window goes away between two questions).
class RecordingDesktop final : public platform::Desktop {
public:
    explicit RecordingDesktop(platform::SimDesktop& sim) : m_sim(sim) {}

    int Captures() const { return m_captures; }
    void FailWindowRect(HWND window) { m_failingRect = window; }

    std::vector<HWND> TopLevelWindows() const override { return m_sim.TopLevelWindows(); }
    std::vector<HWND> DescendantWindows(HWND window) const override { return m_sim.DescendantWindows(window); }
    bool IsWindow(HWND window) const override { return m_sim.IsWindow(window); }
    bool IsWindowVisible(HWND window) const override { return m_sim.IsWindowVisible(window); }
    bool IsIconic(HWND window) const override { return m_sim.IsIconic(window); }
    std::string WindowTitle(HWND window) const override { return m_sim.WindowTitle(window); }
    std::string ClassName(HWND window) const override { return m_sim.ClassName(window); }
    std::optional<RECT> WindowRect(HWND window) const override;
    std::optional<RECT> ClientRect(HWND window) const override { return m_sim.ClientRect(window); }
    HWND Parent(HWND window) const override { return m_sim.Parent(window); }
    HWND DesktopWindow() const override { return m_sim.DesktopWindow(); }
    HWND WindowFromPoint(POINT screenPoint) const override { return m_sim.WindowFromPoint(screenPoint); }
    HWND ForegroundWindow() const override { return m_sim.ForegroundWindow(); }
    bool BringWindowToTop(HWND window) override { return m_sim.BringWindowToTop(window); }
    bool SetForegroundWindow(HWND window) override { return m_sim.SetForegroundWindow(window); }
    SIZE ScreenSize() const override { return m_sim.ScreenSize(); }
    int BitsPerPixel() const override { return m_sim.BitsPerPixel(); }
    bool Capture(const RECT& screenRect, platform::Image& out) const override;
    void SendInput(const platform::InputEvent& event) override { m_sim.SendInput(event); }
    bool IsKeyDown(WORD virtualKey) const override { return m_sim.IsKeyDown(virtualKey); }
    bool ButtonsSwapped() const override { return m_sim.ButtonsSwapped(); }
    POINT CursorPos() const override { return m_sim.CursorPos(); }

private:
    platform::SimDesktop& m_sim;
    mutable std::atomic<int> m_captures = 0;
    HWND m_failingRect = kNoWindow;
};

// A visible top-level window showing the page.
platform::SimWindowParams GameWindowParams(RECT rect, const TablePage& page, std::string className = "GameFrame",
                                           std::string title = "Euchre table");

}  // namespace locator_test
