#include "tests/screen/locator_pictures.h"

#include "tests/screen/screen_fixtures.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace locator_test {

namespace {

using screen_test::Solid;

constexpr COLORREF kPaleYellow = RGB(255, 255, 204);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLightGreen = RGB(153, 204, 153);
constexpr COLORREF kGreenLine = RGB(204, 230, 204);
constexpr COLORREF kBadgeYellow = RGB(255, 204, 102);
constexpr COLORREF kBadgeMark = RGB(51, 34, 0);
constexpr COLORREF kEdgeOrange = RGB(238, 145, 12);
constexpr COLORREF kAltEdgeOrange = RGB(255, 150, 0);
constexpr COLORREF kAltButtonYellow = RGB(242, 225, 78);

void Set(platform::Image& image, int x, int y, COLORREF color) { image.At(x, y) = platform::PixelFromColor(color); }

int Blend(int from, int to, int step, int steps) { return from + (to - from) * step / steps; }

COLORREF ShiftedColor(COLORREF color, ChannelShift shift)
{
    const auto moved = [](int channel, int by) { return channel >= 128 ? channel - by : channel + by; };
    return RGB(moved(GetRValue(color), shift.red), moved(GetGValue(color), shift.green),
               moved(GetBValue(color), shift.blue));
}

}  // namespace

platform::Image TableCornerPicture()
{
    platform::Image picture = Solid(13, 13, kLightGreen);
    for (int y = 0; y < 13; ++y) {
        Set(picture, 0, y, kPaleYellow);
        Set(picture, 1, y, kBlack);
        if (y % 4 == 2)
            for (int x = 2; x < 13; ++x) Set(picture, x, y, kGreenLine);
    }
    return picture;
}

platform::Image ButtonEdgePicture()
{
    platform::Image picture = Solid(7, 23, kEdgeOrange);
    for (int y = 0; y < 23; ++y)
        for (int x = 2; x < 7; ++x)
            Set(picture, x, y, RGB(Blend(250, 231, y, 22), Blend(221, 195, y, 22), Blend(2, 0, y, 22)));
    return picture;
}

platform::Image ButtonEdgeAltPicture()
{
    platform::Image picture = Solid(8, 23, kAltButtonYellow);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 2; ++x) Set(picture, x, y, kAltEdgeOrange);
    return picture;
}

platform::Image HelpBadgePicture()
{
    // A question mark: an arc over a stem and a dot.
    static constexpr const char* kMark[11] = {
        "...........", "...#####...", "..##...##..", "..##...##..", ".......##..", "......##...",
        ".....##....", ".....##....", "...........", ".....##....", "...........",
    };
    platform::Image picture = Solid(11, 11, kBadgeYellow);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            if (kMark[y][x] == '#') Set(picture, x, y, kBadgeMark);
    return picture;
}

screen::PictureLoader AnchorLoader()
{
    return [](int resourceId) {
        switch (resourceId) {
        case screen::kTableCornerPicture: return TableCornerPicture();
        case screen::kButtonEdgePicture: return ButtonEdgePicture();
        case screen::kButtonEdgeAltPicture: return ButtonEdgeAltPicture();
        case screen::kHelpBadgePicture: return HelpBadgePicture();
        default: return platform::Image{};
        }
    };
}

POINT CentreOf(const platform::Image& picture, POINT topLeft)
{
    return POINT{topLeft.x + picture.width / 2, topLeft.y + picture.height / 2};
}

platform::Image Shifted(const platform::Image& picture, ChannelShift shift)
{
    platform::Image shifted = picture;
    for (std::uint32_t& pixel : shifted.pixels)
        pixel = platform::PixelFromColor(ShiftedColor(platform::ColorFromPixel(pixel), shift));
    return shifted;
}

TablePage& TablePage::Stamp(const platform::Image& picture, POINT topLeft)
{
    m_steps.push_back(
        [picture, topLeft](platform::Image& canvas) { screen_test::Paste(canvas, picture, topLeft.x, topLeft.y); });
    return *this;
}

TablePage& TablePage::Fill(RECT rect, COLORREF color)
{
    m_steps.push_back([rect, color](platform::Image& canvas) { screen_test::Fill(canvas, rect, color); });
    return *this;
}

TablePage& TablePage::Pixels(POINT topLeft, int count, int rowLength, COLORREF color)
{
    for (int row = 0; count > 0; ++row, count -= rowLength) {
        const int length = std::min(count, rowLength);
        Fill(RECT{topLeft.x, topLeft.y + row, topLeft.x + length, topLeft.y + row + 1}, color);
    }
    return *this;
}

POINT TablePage::Button(int edgePicture, POINT edgeTopLeft, const ButtonParts& parts)
{
    return Button(AnchorLoader()(edgePicture), edgeTopLeft, parts);
}

POINT TablePage::Button(const platform::Image& picture, POINT edgeTopLeft, const ButtonParts& parts)
{
    const POINT hit = CentreOf(picture, edgeTopLeft);
    Stamp(picture, edgeTopLeft);
    // The label area runs from hit + (35, -8) to hit + (140, 10); the edge areas are the columns
    // hit.x + 20 .. 30, rows 12 .. 28 below and -23 .. -7 above.
    Pixels(POINT{hit.x + 40, hit.y - 4}, parts.labelPixels, 30, parts.labelColor);
    Pixels(POINT{hit.x + 20, hit.y + 14}, parts.orangeBelow, 11, parts.orangeColor);
    Pixels(POINT{hit.x + 20, hit.y - 20}, parts.orangeAbove, 11, parts.orangeColor);
    return hit;
}

void TablePage::Paint(platform::Image& canvas) const
{
    for (const auto& step : m_steps) step(canvas);
}

platform::SimPainter TablePage::Painter() const
{
    return [page = *this](platform::Image& canvas) { page.Paint(canvas); };
}

std::optional<RECT> RecordingDesktop::WindowRect(HWND window) const
{
    if (window != kNoWindow && window == m_failingRect) return std::nullopt;
    return m_sim.WindowRect(window);
}

bool RecordingDesktop::Capture(const RECT& screenRect, platform::Image& out) const
{
    ++m_captures;
    return m_sim.Capture(screenRect, out);
}

platform::SimWindowParams GameWindowParams(RECT rect, const TablePage& page, std::string className, std::string title)
{
    platform::SimWindowParams params;
    params.title = std::move(title);
    params.className = std::move(className);
    params.rect = rect;
    params.painter = page.Painter();
    return params;
}

}  // namespace locator_test
